#pragma once

#include <string>
#include <string_view>

#include "runtime/render/area.h"

namespace vt {

/// Room kept free along the sides of a rectangle.
/// Written as "all", "sideways vertical" or "left top right bottom".
struct Insets {
  static Insets Parse(std::string_view text);
  std::string Print() const;

  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
  Area Inside(const Area& area) const { return {area.min + Vec2(left, bottom), area.max - Vec2(right, top)}; }
};

}  // namespace vt
