#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "runtime/core/math.h"

namespace vt {

/// Four bytes a pixel, top row first, with plain alpha.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  /// Rasterises a drawing to fit a square of `side` pixels, or at its own size when that is 0.
  static std::optional<Bitmap> FromSvg(const std::filesystem::path& file, int side);

  /// False when the file cannot be written.
  [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;
  void Premultiply();
  glm::ivec4 At(int x, int y) const;
};

}  // namespace vt
