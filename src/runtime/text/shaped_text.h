#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/text/font_library.h"
#include "runtime/text/markup.h"

namespace vt {

/// All that decides which glyphs a text is made of.
struct TextSource {
  std::string text;
  Typeface typeface = Typeface::Body;
  bool bold = false;
  bool markup = true;
  bool upperCase = false;
  std::string language = "en";

  auto operator<=>(const TextSource&) const = default;
};

/// A text turned into glyphs, before it has a size or lines. Lengths are in ems.
struct ShapedText {
  struct Letter : StyledLetter {
    float advance = 0;
    bool startsCluster = false;  ///< False for an accent and for the tail of a ligature.
    bool rightToLeft = false;
  };

  struct Glyph {
    Font* font = nullptr;
    std::uint32_t index = 0;
    int letter = 0;  ///< The first letter of its cluster.
    float advance = 0;
    Vec2 offset{0};  ///< y down.
  };

  /// The letters between two line feeds.
  struct Paragraph {
    int begin = 0;
    int end = 0;
    bool rightToLeft = false;
    std::vector<Glyph> glyphs;  ///< From left to right.
  };

  /// Shapes the text, or shares the result of having done so lately.
  static std::shared_ptr<const ShapedText> Of(const TextSource& source);

  std::vector<Letter> letters;
  std::vector<Paragraph> paragraphs;
};

}  // namespace vt
