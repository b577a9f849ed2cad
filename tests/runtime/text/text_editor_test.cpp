/*
 * Drives a TextEditor without a world and compares its value or selection after the edits. The
 * tests cover which letters an input kind keeps, what a refused letter does to a selection, and
 * how far a step reaches.
 */
#include "runtime/text/text_editor.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

using Step = TextEditor::Step;

TEST(TextEditor, EachKindTakesOnlyItsLetters) {
  const struct {
    InputKind kind;
    int limit;
    const char* typed;
    const char* kept;
  } cases[] = {{InputKind::Line, 0, "a\r\nb\x01", "a b"},  {InputKind::Lines, 0, "a\r\nb", "a\nb"},
               {InputKind::Integer, 0, "-1a2.-3", "-123"}, {InputKind::Decimal, 0, "-1,5.2e", "-1.52"},
               {InputKind::Line, 3, "привет", "при"},      {InputKind::Line, 0, "a\xff", "a\uFFFD"}};
  // Refused letters are dropped while the rest goes in: "-1a2.-3" keeps its first minus and its
  // digits, and "-1,5.2e" turns the comma into the point and drops the second one. The limit of 3
  // counts letters, not bytes.
  for (const auto& [kind, limit, typed, kept] : cases) {
    TextEditor editor;
    editor.kind = kind;
    editor.limit = limit;
    editor.Insert(typed);
    EXPECT_EQ(editor.Value(), kept);
  }
}

TEST(TextEditor, ARefusedLetterLeavesTheSelectionAlone) {
  TextEditor editor;
  editor.kind = InputKind::Decimal;
  editor.Reset("-1.5");
  editor.Insert("7");
  editor.SelectAll();
  editor.Insert("x");
  EXPECT_EQ(editor.Selected(), "-1.5");
  // The point is accepted because the old one lies in the selection that is replaced.
  editor.Insert(".25");
  EXPECT_EQ(editor.Value(), ".25");
}

TEST(TextEditor, StepsOverWholeLettersAndWords) {
  TextEditor editor;
  editor.Insert("один два cafe\u0301");
  // The e and its combining accent go as one letter.
  editor.Erase(-1, Step::Letter);
  EXPECT_EQ(editor.Value(), "один два caf");
  editor.Erase(-1, Step::Word);
  editor.Move(-1, Step::Word, true);
  EXPECT_EQ(editor.Selected(), "два ");
  editor.SelectWordAt(2);
  EXPECT_EQ(editor.Selected(), "один");
  // Moving without selecting puts the caret at the start of the selection, so the backward erase
  // finds nothing and the forward one takes the first letter.
  editor.Move(-1, Step::Letter, false);
  editor.Erase(-1, Step::Letter);
  editor.Erase(1, Step::Letter);
  EXPECT_EQ(editor.Value(), "дин два ");
}

}  // namespace
}  // namespace vt
