/*
 * Holds pixels in memory until the first `Bind`, which creates the device's texture, uploads them
 * and drops the copy. Blocks written after that queue up until the next `Bind`. Construction and
 * `Write` make no graphics calls; `Bind` needs a current context.
 */
#include "runtime/render/texture.h"

#include <stdexcept>

#include "runtime/render/gl.h"

namespace vt {

Texture::Texture(int width, int height, Format format)
    : _width(width), _height(height), _format(format), _pixels(width * height * BytesPerPixel()) {}

Texture::~Texture() {
  // A texture that was never bound has no handle, so it can be destroyed without a graphics
  // context.
  if (_handle) glDeleteTextures(1, &_handle);
}

int Texture::BytesPerPixel() const {
  if (_format == Format::Target) return 0;
  return _format == Format::Rgba ? 4 : 1;
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
  const int rowBytes = width * BytesPerPixel();
  if (x < 0 || y < 0 || x + width > _width || y + height > _height ||
      std::ssize(pixels) < rowBytes * height) {
    throw std::out_of_range("the block does not fit the texture");
  }
  ++_writes;
  if (_handle) {
    // The pixels are copied because the caller's span may be gone by the next `Bind`.
    _waiting.push_back({x, y, width, height, {pixels.begin(), pixels.begin() + rowBytes * height}});
    return;
  }
  for (int row = 0; row < height; ++row) {
    // With one byte a pixel and a width of 8, row 1 of a block at (2, 3) lands at (3 + 1) * 8 + 2
    // = 34.
    std::copy_n(pixels.data() + row * rowBytes, rowBytes,
                _pixels.data() + ((y + row) * _width + x) * BytesPerPixel());
  }
}

unsigned Texture::Bind(int unit) const {
  const bool coverage = _format == Format::Coverage;
  const GLenum layout = coverage ? GL_RED : GL_RGBA;
  glActiveTexture(GL_TEXTURE0 + unit);
  if (_handle) {
    glBindTexture(GL_TEXTURE_2D, _handle);
  } else {
    glGenTextures(1, &_handle);
    glBindTexture(GL_TEXTURE_2D, _handle);
    glTexStorage2D(GL_TEXTURE_2D, 1, coverage ? GL_R8 : GL_RGBA8, _width, _height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (coverage) {
      // Coverage is stored in red alone; repeating it lets a shader read it from any channel.
      for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
      }
    }
    if (!_pixels.empty()) {
      // By default rows are taken to start at multiples of four bytes, which would skew a one-byte
      // texture 5 pixels wide.
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _width, _height, layout, GL_UNSIGNED_BYTE, _pixels.data());
      std::vector<std::uint8_t>().swap(_pixels);  // The device's copy is enough.
    }
  }
  if (!_waiting.empty()) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Uploaded in the order of writing, so that where blocks overlap the latest wins.
    for (const Block& block : _waiting) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, block.x, block.y, block.width, block.height, layout, GL_UNSIGNED_BYTE,
                      block.pixels.data());
    }
    std::vector<Block>().swap(_waiting);
  }
  return _handle;
}

}  // namespace vt
