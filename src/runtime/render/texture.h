#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/render/area.h"

namespace vt {

/// Pixels to draw with. They reach the graphics device when first drawn, so making one needs no window; from
/// then on the device holds the only copy.
class Texture {
public:
  enum class Format {
    Rgba,      ///< Four bytes a pixel, with the colour already multiplied by alpha.
    Coverage,  ///< One byte a pixel: how much of the drawing colour shows.
    Target,    ///< Drawn into by a camera; its pixels live on the device only.
  };

  /// Starts out clear.
  Texture(int width, int height, Format format);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return _width; }
  int Height() const { return _height; }
  /// Until the texture is first drawn; empty after.
  std::span<const std::uint8_t> Pixels() const { return _pixels; }

  /// Replaces a block with tightly packed rows. Row y is found at the texture coordinate v = y / height.
  /// Once the device holds the texture, only the block waits for it.
  void Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

  /// Brings the device's copy up to date and makes it the texture of that unit. For the renderer.
  unsigned Bind(int unit) const;
  /// How many blocks all textures have been given, from any thread: a new count is a new look.
  static std::uint64_t WritesSoFar() { return _writes; }

private:
  struct Block {
    int x, y, width, height;
    std::vector<std::uint8_t> pixels;
  };

  int BytesPerPixel() const;

  int _width;
  int _height;
  Format _format;
  mutable std::vector<std::uint8_t> _pixels;  ///< The whole texture, until the device has it.
  mutable std::vector<Block> _waiting;        ///< Written since the device last saw the texture.
  mutable unsigned _handle = 0;
  static inline std::atomic<std::uint64_t> _writes = 0;
};

/// A piece of a texture. `uv.min` is drawn at the bottom left, so rows stored top first have min.y > max.y.
struct TextureRegion {
  const Texture* texture = nullptr;
  Area uv{{0, 0}, {1, 1}};

  explicit operator bool() const { return texture != nullptr; }
};

}  // namespace vt
