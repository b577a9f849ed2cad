#include "runtime/render/patterns.h"

#include "runtime/core/log.h"
#include "runtime/core/paths.h"

namespace vt::Patterns {
namespace {

const std::vector<std::filesystem::path>& Drawings() {
  static const auto files = [] {
    std::vector<std::filesystem::path> found;
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator(Paths::Content() / "surfaces", noFolder)) {
      found.push_back(entry.path());
    }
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

int Count() { return static_cast<int>(Drawings().size()) + 1; }

Bitmap Rasterise(int pattern) {
  if (pattern > 0) {
    const std::filesystem::path& file = Drawings().at(pattern - 1);
    const auto bitmap = Bitmap::FromSvg(file, kSide);
    if (bitmap && bitmap->width == kSide && bitmap->height == kSide) return *bitmap;
    Log::Error("{}: a surface must be a square drawing", file.string());
  }
  Bitmap plain{kSide, kSide, {}};
  for (int i = 0; i < kSide * kSide; ++i) plain.pixels.insert(plain.pixels.end(), {128, 128, 128, 255});
  return plain;
}

}  // namespace vt::Patterns
