#pragma once

#include <optional>
#include <string_view>

#include "runtime/render/bitmap.h"

/// The repeating panel patterns of content/surfaces, numbered from 1. Pattern 0 is plain.
namespace vt::Patterns {

constexpr int kSide = 256;

std::optional<int> Find(std::string_view name);
/// All of them by their numbers, each `kSide` pixels square.
std::vector<Bitmap> Rasterise();

}  // namespace vt::Patterns
