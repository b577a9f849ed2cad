#pragma once

#include "runtime/ui/text.h"

namespace vt {

/// The label of an input field: scrolls within its rectangle and shows the caret and the selection.
class TypedText : public Text {
public:
  struct Cursor {
    int caret = 0;
    int selectionBegin = 0;
    int selectionEnd = 0;
  };

  static void Describe(Schema<TypedText>& schema);

  TypedText();

  void Draw(DrawList& list, const Area& area) const override;

  /// Also scrolls the caret into view.
  void ShowCursor(const Cursor& cursor);
  void HideCursor();
  /// Positive is towards the end. False when the text is at its limit.
  bool ScrollLines(float lines);

  const TextLayout& ShownLayout() const;
  /// The caret position nearest to a pixel of the screen.
  int IndexAt(Vec2 pixel) const;

  Color caretColor{1, 1, 1, 1};
  Color selectionColor{0.2f, 0.5f, 0.9f, 0.5f};

private:
  void ScrollTo(Vec2 scroll);
  Vec2 TopLeft(const Area& area) const { return area.At({0, 1}) + Vec2(-_scroll.x, _scroll.y); }

  std::optional<Cursor> _cursor;
  double _movedAt = 0;
  Vec2 _scroll{0};  ///< In the layout's terms: y down.
};

}  // namespace vt
