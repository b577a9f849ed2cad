#pragma once

#include "runtime/ui/graphic.h"
#include "runtime/ui/pointer_handler.h"
#include "runtime/ui/rect.h"

namespace vt {

/// Slides content that is larger than its parent, the viewport, by wheel or drag.
/// The viewport has a `Mask`; the content is anchored at its top edge (its left edge when `horizontal`).
class ScrollView : public Component, public PointerHandler {
public:
  /// How long the content and the viewport are along the scrolled axis, and how far it is scrolled.
  struct Extent {
    float content = 0;
    float viewport = 0;
    float offset = 0;

    float Range() const { return std::max(0.0f, content - viewport); }
  };

  static void Describe(Schema<ScrollView>& schema);

  Ref<Rect> content() const { return _content; }
  /// Scrolls something else from now on.
  void SetContent(Ref<Rect> content);

  Extent Measure() const;
  /// From 0 at the start (the top or the left) to 1 at the end.
  float Progress() const;
  void SetProgress(float progress);
  /// Scrolls just far enough to show a descendant of the content whole.
  void Reveal(const Object& item);

  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnDragEnd(PointerEvent& event) override;
  void OnWheel(PointerEvent& event) override;

  bool horizontal = false;
  float wheelStep = 90;  ///< Units a notch.

private:
  void OnCreate() override { SetContent(content()); }
  void OnFrame() override;

  /// The part of a movement that takes the content towards its end.
  float Forward(Vec2 movement) const { return horizontal ? -movement.x : movement.y; }
  /// False when the content is at its limit.
  bool ScrollBy(float distance);
  void SetOffset(float offset);

  Ref<Rect> _content;
  float _speed = 0;  ///< What is left of a fling, in units a second.
  bool _dragged = false;
};

/// The bar of the scroll view around it: shows how much is in view, and is dragged. Unseen while all fits.
class Scrollbar : public Graphic, public PointerHandler {
public:
  static void Describe(Schema<Scrollbar>& schema);

  void Draw(DrawList& list, const Area& area) const override;

  bool DragsAtOnce() const override { return true; }
  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;

  Color trackColor{0, 0, 0, 0.35f};
  float thickness = 6;  ///< Of what is painted; the whole rectangle can be grabbed.

private:
  /// The thumb's start and length as fractions of the bar.
  struct Thumb {
    float start = 0;
    float length = 1;
  };

  ScrollView* View() const { return object().GetInParents<ScrollView>().get(); }
  Thumb ThumbOn(const Area& area) const;
  float FractionAt(Vec2 pixel) const;

  float _grip = 0;  ///< Where the thumb is held, from its start.
};

}  // namespace vt
