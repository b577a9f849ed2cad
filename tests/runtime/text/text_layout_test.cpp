/*
 * Lays out text in several scripts and checks its glyphs, lines, carets and sizes. ShapedText::Of
 * shapes the text first, then TextLayout places it under a TextFormat; Lay joins the two steps.
 * Several boxes are measured from another layout instead of given as numbers, so those tests do
 * not hang on exact font widths.
 */
#include "runtime/text/text_layout.h"

#include "runtime/core/strings.h"
#include "support/world_test.h"

namespace vt {
namespace {

using testing::ElementsAre;
using TextLayoutTest = WorldTest;

TextLayout Lay(std::string text, TextFormat format = {}) {
  return {ShapedText::Of({std::move(text)}), format};
}

/// The lines of a text in a box a little wider than `widest`.
std::vector<std::string> Wrapped(const std::string& text, const std::string& widest) {
  // The extra unit lets `widest` itself fit despite rounding.
  const TextLayout layout = Lay(text, {.box = {Lay(widest).Size().x + 1, TextFormat::kUnbounded}});
  std::vector<std::string> lines;
  for (const TextLayout::Line& line : layout.Lines()) {
    // Line indices count code points, so the cut is made in UTF-32; in UTF-8 it could split a
    // letter.
    lines.push_back(ToUtf8(ToUtf32(text).substr(line.begin, line.end - line.begin)));
  }
  return lines;
}

TEST_F(TextLayoutTest, EveryLanguageHasItsGlyphsInEveryTypeface) {
  for (const char* text : {"РУССКИЙ ёЁ", "FRANÇAIS ESPAÑOL PORTUGUÊS Straße", "TÜRKÇE İışğ", "اَلْعَرَبِيَّةُ",
                           "简体中文", "한국인", "日本語のカナ", "˅ → ✓ № …"}) {
    for (Typeface typeface : {Typeface::Body, Typeface::Display, Typeface::Mono}) {
      const TextLayout layout(ShapedText::Of({text, typeface}), {});
      ASSERT_FALSE(layout.Glyphs().empty()) << text;
      // Index 0 is a font's glyph for a missing character.
      for (const TextLayout::Glyph& glyph : layout.Glyphs()) EXPECT_NE(glyph.index, 0u) << text;
    }
  }
}

TEST_F(TextLayoutTest, SharedIdeographsTakeTheFormOfTheLanguage) {
  const auto glyphIn = [](const char* language) {
    return TextLayout(ShapedText::Of({.text = "直", .language = language}), {}).Glyphs()[0].index;
  };
  // Both calls pass the same code point, so the language alone picks the glyph.
  EXPECT_NE(glyphIn("zh"), glyphIn("ja"));
}

TEST_F(TextLayoutTest, CapitalsFollowTheLanguage) {
  const auto capitals = [](const char* text, const char* language) {
    const auto shaped = ShapedText::Of({.text = text, .upperCase = true, .language = language});
    std::u32string codes;
    for (const ShapedText::Letter& letter : shaped->letters) codes += letter.code;
    return ToUtf8(codes);
  };
  // One letter may become two, so the shaped letters can outnumber those of the source.
  EXPECT_EQ(capitals("Schließen", "de"), "SCHLIESSEN");
  EXPECT_EQ(capitals("Kilit açık", "tr"), "KİLİT AÇIK");
}

TEST_F(TextLayoutTest, ArabicIsJoinedAndRunsFromTheRight) {
  const TextLayout word = Lay("ببب");
  EXPECT_LT(word.Size().x, Lay("ب").Size().x * 2.5f);
  EXPECT_GT(word.Caret(0).corner.x, word.Caret(3).corner.x);
  // Spacing would tear joined letters apart, so it leaves the width unchanged here.
  EXPECT_EQ(Lay("ببب", {.letterSpacing = 0.5f}).Size().x, word.Size().x);

  // Wide enough for two words, so the third wraps; each line must then begin at the right edge.
  const float width = Lay("مرحبا بكم").Size().x + 5;
  const TextLayout wrapped = Lay("مرحبا بكم في", {.box = {width, 100}});
  ASSERT_EQ(wrapped.Lines().size(), 2u);
  for (const TextLayout::Line& line : wrapped.Lines()) {
    EXPECT_NEAR(wrapped.Caret(line.begin).corner.x, width, 0.01f);
  }
}

TEST_F(TextLayoutTest, WrapsByTheRulesOfEachScript) {
  EXPECT_THAT(Wrapped("one two three", "one two"), ElementsAre("one two ", "three"));
  EXPECT_THAT(Wrapped("a\n\nb\n", "wide"), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(Wrapped("aaaaa", "aa"), ElementsAre("aa", "aa", "a"));
  // Though "ammo -5" would fit, the number is neither split nor parted from its minus.
  EXPECT_THAT(Wrapped("ammo -50", "ammo -5"), ElementsAre("ammo ", "-50"));
  // A full stop may not open a line, so the character before it moves down with it.
  EXPECT_THAT(Wrapped("警告生物。威胁", "警告生物"), ElementsAre("警告生", "物。威胁"));
  EXPECT_THAT(Wrapped("경고 생물학적", "경고 생물학"), ElementsAre("경고 ", "생물학적"));
}

TEST_F(TextLayoutTest, ShrinksJustEnoughAndNoFurtherThanAllowed) {
  const float width = Lay("Скорострельность").Size().x;
  const TextLayout shrunk = Lay("Скорострельность", {.box = {width * 0.8f, 100}, .smallestSize = 8});
  EXPECT_EQ(shrunk.Lines().size(), 1u);
  EXPECT_NEAR(shrunk.Glyphs()[0].size, 16 * 0.8f, 0.2f);
  // The word cannot fit into 5 by 5, so shrinking stops at the smallest size allowed.
  EXPECT_EQ(Lay("Скорострельность", {.box = {5, 5}, .smallestSize = 8}).Glyphs()[0].size, 8);
  EXPECT_EQ(Lay("Fits", {.box = {100, 14}, .smallestSize = 8}).Glyphs()[0].size, 16);
}

TEST_F(TextLayoutTest, TagsNestAndStrayBracketsStayText) {
  const TextLayout layout = Lay("a<color=#ff0000>b<size=32><b>c</b></size><color=lime>d</color>e</color>f");
  const auto glyphs = layout.Glyphs();
  ASSERT_EQ(glyphs.size(), 6u);
  EXPECT_FALSE(glyphs[0].color || glyphs[5].color);
  // Lime has full green. Closing it returns to the outer red, whose green is 0.
  EXPECT_EQ(glyphs[3].color->g, 1);
  EXPECT_EQ(glyphs[4].color->g, 0);
  EXPECT_EQ(glyphs[2].size, 32);
  EXPECT_NE(glyphs[2].font, glyphs[3].font);
  EXPECT_EQ(layout.Size().y, 2 * Lay("a").Size().y);

  for (const std::string text : {"1<2>0", "<color=nope>", "<size=-1>", "<size=>", "</b>", "<b"}) {
    // A tag that cannot be read is shown letter by letter. Comparing with the byte count works
    // because these strings are ASCII.
    EXPECT_EQ(Lay(text).Glyphs().size(), text.size()) << text;
  }
  EXPECT_EQ(ShapedText::Of({.text = "<b>ж", .upperCase = true})->letters.at(0).code, U'Ж');
}

TEST_F(TextLayoutTest, APointOnTheCaretLeadsBackToIt) {
  const std::string text = "first line wraps here\n\nlast";
  const TextLayout layout = Lay(text, {.box = {90, 200}, .align = {0.5f, 0.5f}});
  // The end of the text is a caret position too, so the bound is inclusive.
  for (int index = 0; index <= std::ssize(text); ++index) {
    const TextLayout::Span caret = layout.Caret(index);
    EXPECT_EQ(layout.IndexAt(caret.corner + caret.size / 2.0f), index);
  }
  EXPECT_EQ(layout.Selection(2, 14).size(), 2u);
  EXPECT_EQ(Lay("").IndexAt({50, 50}), 0);
}

}  // namespace
}  // namespace vt
