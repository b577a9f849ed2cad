#pragma once

#include <string_view>

namespace vt {

/// What the layout and the text editor need to know about single code points.
namespace Letters {

/// The capital of a letter in `language`: the Turkish "i" keeps its dot.
char32_t ToUpper(char32_t code, std::string_view language);

enum class Direction { Neutral, LeftToRight, RightToLeft };
Direction DirectionOf(char32_t code);

/// Blanks that may hang over the end of a line; a no-break space is not one.
bool IsBlank(char32_t code);
bool IsControl(char32_t code);
bool IsPartOfWord(char32_t code);

/// Accents, vowel signs and joiners: they belong to the letter before them.
bool IsMark(char32_t code);

/// Whether a line may end between these two neighbours.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace Letters
}  // namespace vt
