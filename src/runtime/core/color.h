#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/math.h"

namespace vt {

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// Reads "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> FromHex(std::string_view text);
  static Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

  /// "#RRGGBB", in upper case.
  std::string ToHex() const;
  Vec4 ToVec4() const { return {r, g, b, a}; }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

inline Color operator*(Color x, Color y) { return Color::FromVec4(x.ToVec4() * y.ToVec4()); }
inline Color Lerp(Color from, Color to, float t) {
  return Color::FromVec4(Lerp(from.ToVec4(), to.ToVec4(), t));
}

}  // namespace vt
