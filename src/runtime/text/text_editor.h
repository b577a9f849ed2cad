#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace vt {

/// What a player may type into a field.
enum class InputKind { Line, Lines, Integer, Decimal };

/// A text being typed, with its caret and selection. Positions count code points.
class TextEditor {
public:
  enum class Step { Letter, Word };

  /// Takes a text as it is, whatever the kind, keeping the caret where it can stay.
  void Reset(std::string_view text);
  std::string Value() const;
  int Length() const { return static_cast<int>(_letters.size()); }

  int Caret() const { return _caret; }
  int SelectionBegin() const { return std::min(_caret, _anchor); }
  int SelectionEnd() const { return std::max(_caret, _anchor); }
  bool HasSelection() const { return _caret != _anchor; }
  std::string Selected() const;

  void MoveTo(int index, bool selecting);
  /// `direction` is -1 or 1.
  void Move(int direction, Step step, bool selecting);
  void SelectAll();
  void SelectWordAt(int index);

  /// Replaces the selection with those letters of `text` that the kind and the limit allow, if there are any.
  void Insert(std::string_view text);
  /// Removes the selection, or else one step from the caret.
  void Erase(int direction, Step step);

  bool operator==(const TextEditor&) const = default;

  InputKind kind = InputKind::Line;
  int limit = 0;  ///< The most letters; 0 for any number.

private:
  int Neighbour(int direction, Step step) const;
  bool Allows(char32_t code, std::u32string_view before, std::u32string_view after) const;

  std::u32string _letters;
  int _caret = 0;
  int _anchor = 0;  ///< The other end of the selection.
};

}  // namespace vt
