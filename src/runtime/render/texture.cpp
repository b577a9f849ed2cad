#include "runtime/render/texture.h"

#include <stdexcept>

#include "runtime/render/gl.h"

namespace vt {

Texture::Texture(int width, int height, Format format)
    : _width(width), _height(height), _format(format), _pixels(width * height * BytesPerPixel()) {}

Texture::~Texture() {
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
  for (int row = 0; row < height; ++row) {
    std::copy_n(pixels.data() + row * rowBytes, rowBytes,
                _pixels.data() + ((y + row) * _width + x) * BytesPerPixel());
  }
  _staleBegin = _staleEnd > _staleBegin ? std::min(_staleBegin, y) : y;
  _staleEnd = std::max(_staleEnd, y + height);
}

unsigned Texture::Bind(int unit) const {
  const bool coverage = _format == Format::Coverage;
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
      for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
      }
    }
    _staleBegin = 0;
    _staleEnd = _pixels.empty() ? 0 : _height;
  }
  if (_staleEnd > _staleBegin) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _staleBegin, _width, _staleEnd - _staleBegin,
                    coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    _pixels.data() + _staleBegin * _width * BytesPerPixel());
    _staleBegin = _staleEnd = 0;
  }
  return _handle;
}

}  // namespace vt
