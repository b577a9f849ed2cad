#pragma once

#include "runtime/scene/component.h"
#include "runtime/ui/insets.h"

namespace vt {

/// Nine points of a rectangle, and the strips that can be stretched across it.
enum class Anchor {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
  TopEdge,
  BottomEdge,
  LeftEdge,
  RightEdge,
  Fill,
};

/// An anchor's point as a fraction of a rectangle, y up; the middle of a strip.
Vec2 AnchorPoint(Anchor anchor);

/// Places an object within its parent's rectangle; an object without one fills its parent.
/// The object's own position (x and y), scale and z rotation apply on top, which is what clips animate.
class Rect final : public Component {
public:
  static void Describe(Schema<Rect>& schema);

  /// Sets both anchors and the pivot.
  void SetAnchor(Anchor anchor);
  /// `Fill` also stands for anchors that have no name.
  Anchor NamedAnchor() const;
  /// The size it has now, in its own units.
  Vec2 ActualSize() const;
  /// Where its pivot is, in pixels from the bottom left of the screen.
  Vec2 ScreenPosition() const;
  /// Changes `position` so that the pivot lies at that pixel.
  void SetScreenPosition(Vec2 pixel);

  Vec2 anchorMin{0};  ///< Fractions of the parent. Where they differ, the object stretches between them.
  Vec2 anchorMax{1};
  Vec2 pivot{0.5f};
  Vec2 position{0};  ///< Of the pivot, from its anchor; y points up.
  Vec2 size{0};      ///< A zero side stretches between the anchors, or else fits the content.
  Vec2 minSize{0};
  Vec2 maxSize{0};  ///< A zero side has no limit.
  Insets margin;
  float grow = 0;         ///< In a row or column: its share of the room that is left over.
  bool floating = false;  ///< Keeps to its anchors although the parent has a layout.
  bool confined =
      false;  ///< Shown no further from its anchor than lets it cover its parent: scrolled content.
};

}  // namespace vt
