/*
 * Converts colours to and from hexadecimal text, one byte per channel.
 */
#include "runtime/core/color.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace vt {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
  Vec4 channels(1);
  // The digit pairs start at 1, 3, 5 and, with opacity, 7; without it the fourth channel stays 1.
  for (int i = 0; 2 * i + 1 < std::ssize(text); ++i) {
    const char* digits = text.data() + 2 * i + 1;
    unsigned byte = 0;
    if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return {};
    channels[i] = static_cast<float>(byte) / 255;
  }
  return FromVec4(channels);
}

std::string Color::ToHex() const {
  // Clamping keeps two digits: 1.2 gives FF, 0.5 gives 80.
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

}  // namespace vt
