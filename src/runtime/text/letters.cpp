/*
 * Answers questions about single code points from utf8proc's Unicode tables and a few hand-made
 * sets. MayBreakBetween joins most of these answers into the rule for line ends: it first rules
 * out the places where a line must not end, then looks for a reason to allow one.
 */
#include "runtime/text/letters.h"

#include <utf8proc.h>

namespace vt::Letters {
namespace {

constexpr char32_t kJoiner = U'\u200D';
constexpr std::u32string_view kBlanks = U" \t\n\u200B\u3000";
constexpr std::u32string_view kBreakAfter = U"-/–—";
// Closing marks and small kana must not start a line, and the opening marks in the next set must
// not end one.
constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}"
    U"…’”»、。〉》」』】〕〗！％），．：；？］｝・ー々〜ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view kNeverLast = U"([{‘“«〈《「『【〔〖（［｛";

bool Among(std::u32string_view set, char32_t code) { return set.find(code) != set.npos; }

const utf8proc_property_t& PropertiesOf(char32_t code) {
  return *utf8proc_get_property(static_cast<utf8proc_int32_t>(code));
}

/// Chinese and Japanese have no blanks and wrap between any two signs. Korean has blanks and wraps at them.
bool WrapsAnywhere(char32_t code) {
  const auto within = [code](char32_t first, char32_t last) { return code >= first && code <= last; };
  // Hangul lies in the gaps after 0x312F and 0x9FFF, which is what leaves Korean to wrap at its
  // blanks.
  return within(0x2E80, 0x312F) || within(0x31C0, 0x9FFF) || within(0xF900, 0xFAFF) ||
         within(0xFF00, 0xFF9F) || within(0x20000, 0x3FFFF);
}

}  // namespace

char32_t ToUpper(char32_t code, std::string_view language) {
  // The general mapping knows no language and gives one code point for one, so the Turkish letter
  // is caught here and "ß" is left to the shaping.
  if (code == U'i' && language == "tr") return U'İ';
  return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(code)));
}

Direction DirectionOf(char32_t code) {
  switch (PropertiesOf(code).bidi_class) {
    case UTF8PROC_BIDI_CLASS_L: return Direction::LeftToRight;
    case UTF8PROC_BIDI_CLASS_R:
    case UTF8PROC_BIDI_CLASS_AL: return Direction::RightToLeft;
    // Digits, blanks and punctuation end up here and take their direction from their surroundings.
    default: return Direction::Neutral;
  }
}

bool IsBlank(char32_t code) { return Among(kBlanks, code); }

bool IsControl(char32_t code) { return PropertiesOf(code).category == UTF8PROC_CATEGORY_CC; }

bool IsPartOfWord(char32_t code) {
  const int category = PropertiesOf(code).category;
  // The categories are numbered in order, and this range spans letters, marks, numbers and
  // connectors such as the underscore.
  return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_PC;
}

bool IsMark(char32_t code) {
  const int category = PropertiesOf(code).category;
  return (category >= UTF8PROC_CATEGORY_MN && category <= UTF8PROC_CATEGORY_ME) || code == kJoiner;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  // In "a b" the place before the blank is refused here and the one after it allowed below, so
  // blanks stay at the end of their line.
  if (IsBlank(after) || IsMark(after) || Among(kNeverFirst, after) || Among(kNeverLast, before)) return false;
  if (Among(kBreakAfter, before)) return DirectionOf(after) != Direction::Neutral;  // Keeps "-5" and "3/10".
  return IsBlank(before) || WrapsAnywhere(before) || WrapsAnywhere(after);
}

}  // namespace vt::Letters
