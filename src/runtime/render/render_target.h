#pragma once

#include "runtime/render/gl.h"
#include "runtime/render/texture.h"

namespace vt {

/// What it takes to draw into textures of one size: a depth buffer and, for smooth edges, a multisampled
/// picture.
class RenderTarget {
public:
  RenderTarget(int width, int height, int samples);

  /// Directs drawing to the texture, which holds the picture after `End`.
  void Begin(const Texture& texture);
  void End();

private:
  int _width;
  int _height;
  int _samples;
  gl::Renderbuffer _depth;
  gl::Renderbuffer _sampledColor;
  gl::Framebuffer _sampled;
  gl::Framebuffer _resolved;
};

}  // namespace vt
