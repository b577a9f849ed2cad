#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "runtime/core/color.h"

namespace vt {

/// A code point with what the tags around it say.
struct StyledLetter {
  char32_t code = 0;
  std::optional<Color> color;
  std::optional<float> size;
  bool bold = false;
};

/// Reads `<b>`, `<size=14>` and `<color=#35e6ff>` or a name from the palette. They nest and may be
/// left open. Anything else between angle brackets is ordinary text.
std::vector<StyledLetter> ParseMarkup(std::string_view text);

/// The letters of a text in which tags mean nothing.
std::vector<StyledLetter> ParsePlain(std::string_view text);

}  // namespace vt
