/*
 * Turns a text into positioned glyphs, measured in ems so that one result serves every size. Of
 * looks in a cache and otherwise has the text parsed, put in capitals if asked and cut into
 * paragraphs at line feeds. Each paragraph first gets its directions, then a font for every
 * letter, and then goes through Raqm, whose glyphs are tied back to letters by their cluster.
 */
#include "runtime/text/shaped_text.h"

#include <algorithm>

#include <raqm.h>

#include "runtime/text/letters.h"

namespace vt {
namespace {

constexpr std::size_t kMostCachedTexts = 4096;
// Raqm answers in 64ths of a pixel at the shaping size, so 65536 units are one em and an advance
// of 32768 is half an em.
constexpr float kEmsPerUnit = 1.0f / (Font::kShapingSize * 64);

using Letters::Direction;

/// Marks the paragraph and its letters with their direction; a neutral letter goes with those before it.
void FindDirections(ShapedText& text, ShapedText::Paragraph& paragraph) {
  const auto letters = std::span(text.letters).subspan(paragraph.begin, paragraph.end - paragraph.begin);
  // The first letter with a direction of its own decides for the paragraph; one of digits and
  // signs alone runs from left to right.
  const auto firstStrong = std::ranges::find_if(
      letters, [](const auto& letter) { return Letters::DirectionOf(letter.code) != Direction::Neutral; });
  paragraph.rightToLeft =
      firstStrong != letters.end() && Letters::DirectionOf(firstStrong->code) == Direction::RightToLeft;

  bool rightToLeft = paragraph.rightToLeft;
  for (ShapedText::Letter& letter : letters) {
    const Direction direction = Letters::DirectionOf(letter.code);
    if (direction != Direction::Neutral) rightToLeft = direction == Direction::RightToLeft;
    // Digits read from left to right even within Arabic, but leave the running direction alone, so
    // a blank after "12" in Arabic text is still right to left.
    letter.rightToLeft = rightToLeft && (letter.code < U'0' || letter.code > U'9');
  }
}

void Shape(ShapedText& text, ShapedText::Paragraph& paragraph, const TextSource& source) {
  std::vector<std::uint32_t> codes;
  std::vector<Font*> fonts;
  for (int at = paragraph.begin; at < paragraph.end; ++at) {
    const ShapedText::Letter& letter = text.letters[at];
    // Control characters such as a tab would have no glyph of their own, so they are shaped as
    // blanks. The letter itself keeps its code.
    const char32_t code = Letters::IsControl(letter.code) ? U' ' : letter.code;
    // An accent must come from the same font as its letter to be placed on it, and a blank that
    // stays in the font does not split the run.
    const bool staysInFont =
        !fonts.empty() && (Letters::IsMark(code) || code == U' ') && fonts.back()->Has(code);
    Font* font = staysInFont ? fonts.back()
                             : FontLibrary::Shared().FontFor(code, source.typeface,
                                                             source.bold || letter.bold, source.language);
    // The paragraph then keeps its letters but has no glyphs, and its letters have no width.
    if (!font) return;
    codes.push_back(code);
    fonts.push_back(font);
  }
  if (codes.empty()) return;

  const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), &raqm_destroy);
  raqm_set_text(shaper.get(), codes.data(), codes.size());
  raqm_set_par_direction(shaper.get(), paragraph.rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
  raqm_set_language(shaper.get(), source.language.c_str(), 0, codes.size());
  raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
  // Optional ligatures would upset letter spacing and leave the caret no place between "f" and "i".
  raqm_add_font_feature(shaper.get(), "-liga", -1);
  for (std::size_t at = 0; at < fonts.size(); ++at) {
    // The face is shared with Rasterise, so nothing may draw with it between here and the layout,
    // or the advances would come out in another size.
    raqm_set_freetype_face_range(shaper.get(), fonts[at]->FaceForShaping(), at, 1);
  }
  if (!raqm_layout(shaper.get())) return;

  std::size_t count = 0;
  const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
  for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
    // There is one code per letter, so clusters count from the start of the paragraph: cluster 2
    // in a paragraph that begins at 6 is letter 8.
    const int letter = paragraph.begin + static_cast<int>(glyph.cluster);
    const float advance = static_cast<float>(glyph.x_advance) * kEmsPerUnit;
    const Vec2 offset = Vec2(glyph.x_offset, -glyph.y_offset) * kEmsPerUnit;
    paragraph.glyphs.push_back({fonts[glyph.cluster], glyph.index, letter, advance, offset});
    // Glyphs of one cluster add up on its first letter. The other letters of the cluster keep an
    // advance of 0, which lets the layout sum over all letters.
    text.letters[letter].advance += advance;
    text.letters[letter].startsCluster = true;
  }
}

ShapedText Shape(const TextSource& source) {
  ShapedText text;
  for (StyledLetter& letter : source.markup ? ParseMarkup(source.text) : ParsePlain(source.text)) {
    if (source.upperCase && letter.code == U'ß') {  // Its capital is "SS".
      // The first "S" is added here and the second below, both with the style of the "ß".
      letter.code = U'S';
      text.letters.push_back({letter});
    }
    if (source.upperCase) letter.code = Letters::ToUpper(letter.code, source.language);
    text.letters.push_back({letter});
  }

  const int count = static_cast<int>(text.letters.size());
  // Runs one step past the last letter to close the last paragraph. The text "a" with a line feed
  // after it gives the paragraphs 0 to 1 and 2 to 2, and an empty text gives one empty paragraph.
  for (int begin = 0, end = 0; end <= count; ++end) {
    if (end < count && text.letters[end].code != U'\n') continue;
    ShapedText::Paragraph paragraph{begin, end};
    FindDirections(text, paragraph);
    Shape(text, paragraph, source);
    text.paragraphs.push_back(std::move(paragraph));
    begin = end + 1;
  }
  return text;
}

}  // namespace

std::shared_ptr<const ShapedText> ShapedText::Of(const TextSource& source) {
  static std::map<TextSource, std::shared_ptr<const ShapedText>> cache;
  // Labels hold on to their own result, so emptying the cache costs only the texts that change.
  if (cache.size() >= kMostCachedTexts) cache.clear();
  auto& shaped = cache[source];
  if (!shaped) shaped = std::make_shared<const ShapedText>(Shape(source));
  return shaped;
}

}  // namespace vt
