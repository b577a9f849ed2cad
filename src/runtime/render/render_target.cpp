/*
 * Draws either straight into a caller's texture or into multisampled buffers that are afterwards
 * resolved into it. `Begin` picks the framebuffer and `End` copies the colour across, so the two
 * go in pairs.
 */
#include "runtime/render/render_target.h"

namespace vt {

RenderTarget::RenderTarget(int width, int height, int samples)
    : _width(width), _height(height), _samples(samples) {
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  glBindFramebuffer(GL_FRAMEBUFFER, samples > 0 ? _sampled : _resolved);
  attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  if (samples > 0) attach(_sampledColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
}

void RenderTarget::Begin(const Texture& texture) {
  glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Bind(0), 0);
  if (_samples > 0) glBindFramebuffer(GL_FRAMEBUFFER, _sampled);
  glViewport(0, 0, _width, _height);
}

void RenderTarget::End() {
  if (_samples == 0) return;
  // `Begin` left `_sampled` bound for reading as well as drawing, so rebinding only the draw side
  // makes this a copy from samples to texture.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved);
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace vt
