/*
 * Numbers the surface drawings by their place in a sorted list of files and rasterises them in
 * that same order. Find and Rasterise share the list, which is read from disk once, so a number
 * from one is an index into the other's result.
 */
#include "runtime/render/patterns.h"

#include <algorithm>

#include "runtime/core/log.h"
#include "runtime/core/parallel.h"
#include "runtime/core/paths.h"

namespace vt::Patterns {
namespace {

const std::vector<std::filesystem::path>& Drawings() {
  static const auto files = [] {
    std::vector<std::filesystem::path> found;
    // A missing folder then gives an empty list instead of an exception.
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator(Paths::Content() / "surfaces", noFolder)) {
      found.push_back(entry.path());
    }
    // Directory order is unspecified, and the numbers depend on it.
    std::ranges::sort(found);
    return found;
  }();
  return files;
}

}  // namespace

std::optional<int> Find(std::string_view name) {
  if (name.empty()) return 0;
  const auto found = std::ranges::find_if(Drawings(), [&](const auto& file) { return file.stem() == name; });
  if (found == Drawings().end()) return std::nullopt;
  return static_cast<int>(found - Drawings().begin()) + 1;
}

std::vector<Bitmap> Rasterise() {
  std::vector<std::optional<Bitmap>> drawn(Drawings().size());
  ForEachInParallel(drawn.size(), [&](std::size_t i) { drawn[i] = Bitmap::FromSvg(Drawings()[i], kSide); });

  // The shader doubles patterns, so 128 comes out as about 1.
  Bitmap plain{kSide, kSide, std::vector<std::uint8_t>(kSide * kSide * 4, 128)};
  for (std::size_t alpha = 3; alpha < plain.pixels.size(); alpha += 4) plain.pixels[alpha] = 255;
  std::vector<Bitmap> patterns{plain};
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const bool square = drawn[i] && drawn[i]->width == kSide && drawn[i]->height == kSide;
    if (!square) Log::Error("{}: a surface must be a square drawing", Drawings()[i].string());
    // A failed drawing still fills its slot, or all later numbers would shift.
    patterns.push_back(square ? std::move(*drawn[i]) : plain);
  }
  return patterns;
}

}  // namespace vt::Patterns
