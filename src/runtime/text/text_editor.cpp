/*
 * Edits a text as code points between two positions, the caret and the anchor, which are equal
 * when nothing is selected. Moves go through MoveTo, which keeps the caret within the text and
 * takes the anchor along unless the player is selecting. Insert passes each new letter through
 * Allows, and Erase selects what it is about to remove when there is no selection.
 */
#include "runtime/text/text_editor.h"

#include <algorithm>

#include "runtime/core/strings.h"
#include "runtime/text/letters.h"

namespace vt {

void TextEditor::Reset(std::string_view text) {
  _letters = ToUtf32(text);
  _caret = std::min(_caret, Length());
  _anchor = std::min(_anchor, Length());
}

std::string TextEditor::Value() const { return ToUtf8(_letters); }

std::string TextEditor::Selected() const {
  return ToUtf8(_letters.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()));
}

void TextEditor::MoveTo(int index, bool selecting) {
  _caret = std::clamp(index, 0, Length());
  if (!selecting) _anchor = _caret;
}

void TextEditor::Move(int direction, Step step, bool selecting) {
  // With letters 2 to 5 selected, a plain step to the left puts the caret at 2, the edge of the
  // selection, and not one letter beside the old caret.
  const bool collapses = HasSelection() && !selecting && step == Step::Letter;
  const int selectionEdge = direction < 0 ? SelectionBegin() : SelectionEnd();
  MoveTo(collapses ? selectionEdge : Neighbour(direction, step), selecting);
}

void TextEditor::SelectAll() {
  _anchor = 0;
  _caret = Length();
}

void TextEditor::SelectWordAt(int index) {
  // Both ends start at `index` and spread outwards, so a place with no word on either side leaves
  // nothing selected.
  MoveTo(index, false);
  while (_anchor > 0 && Letters::IsPartOfWord(_letters[_anchor - 1])) --_anchor;
  while (_caret < Length() && Letters::IsPartOfWord(_letters[_caret])) ++_caret;
}

void TextEditor::Insert(std::string_view text) {
  std::u32string before = _letters.substr(0, SelectionBegin());
  const std::u32string after = _letters.substr(SelectionEnd());
  for (char32_t code : ToUtf32(text)) {
    // Turning these into blanks keeps pasted words apart in a field of one line. Number fields
    // then refuse the blank.
    if (code == U'\t' || (code == U'\n' && kind != InputKind::Lines)) code = U' ';
    if (code == U',' && kind == InputKind::Decimal) code = U'.';  // Many number pads have a comma.
    // Each letter is judged against those already taken: pasting "1.2.3" into an empty decimal
    // field gives "1.23".
    if (Allows(code, before, after)) before += code;
  }
  // When no letter was allowed the selection survives, so a wrong key does not delete it.
  if (std::ssize(before) == SelectionBegin()) return;
  _letters = before + after;
  MoveTo(static_cast<int>(before.size()), false);
}

void TextEditor::Erase(int direction, Step step) {
  // At the edge of the text the caret cannot move, the selection stays empty and nothing is
  // removed.
  if (!HasSelection()) MoveTo(Neighbour(direction, step), true);
  _letters.erase(SelectionBegin(), SelectionEnd() - SelectionBegin());
  MoveTo(SelectionBegin(), false);
}

int TextEditor::Neighbour(int direction, Step step) const {
  int at = _caret;
  const auto canGo = [&] { return direction < 0 ? at > 0 : at < Length(); };
  const auto facesWord = [&] { return Letters::IsPartOfWord(_letters[direction < 0 ? at - 1 : at]); };
  // Going right from the start of "one two" stops at 3, behind the word; going left from its end
  // stops at 4, before the word.
  if (step == Step::Word) {
    while (canGo() && !facesWord()) at += direction;
    while (canGo() && facesWord()) at += direction;
  } else if (canGo()) {
    // Accents are passed together with their letter, so the caret does not stop between them and
    // Erase takes both.
    at += direction;
    while (canGo() && Letters::IsMark(_letters[at])) at += direction;
  }
  return at;
}

bool TextEditor::Allows(char32_t code, std::u32string_view before, std::u32string_view after) const {
  // The selected letters are in neither part, so what replaces them may use their room.
  if (limit > 0 && std::ssize(before) + std::ssize(after) >= limit) return false;
  // A line feed gets this far only in a field of several lines, as Insert has made it a blank in
  // the others.
  if (kind == InputKind::Line || kind == InputKind::Lines) return code == U'\n' || !Letters::IsControl(code);

  // Nothing may go in front of a minus, as it has to stay the first sign.
  if (after.starts_with(U'-')) return false;
  if (code == U'-') return before.empty();
  if (code == U'.') {
    return kind == InputKind::Decimal && before.find(code) == before.npos && after.find(code) == after.npos;
  }
  return code >= U'0' && code <= U'9';
}

}  // namespace vt
