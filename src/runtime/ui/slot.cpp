/*
 * Works out which rectangle each child of an interface object gets. ChildrenOf makes a slot for
 * each active child, anchors those that no layout places, and then hands the whole list to the
 * layout. The sizing methods answer from the child's Rect first and from its content where no size
 * is set. Below finally turns the rectangle into a place with a transform. A slot keeps bare
 * pointers to the child and its Rect, so it must not outlive them.
 */
#include "runtime/ui/slot.h"

#include <algorithm>

#include "runtime/ui/graphic.h"
#include "runtime/ui/layout.h"
#include "runtime/ui/lookup.h"

namespace vt {
namespace {

// A child that is no Rect shares one static default, so the reference stays valid after the call.
const Rect& RectOf(const Object& object) {
  static const Rect kFilling;
  const Rect* rect = object.As<Rect>();
  return rect ? *rect : kFilling;
}

// An enabled layout answers alone; otherwise the widest graphic counts, and 0 when there is none.
float ContentWidth(const Object& object) {
  if (const Layout* layout = EnabledOn<Layout>(object)) return layout->FittingWidth();
  float width = 0;
  ForEachEnabled<Graphic>(object,
                          [&](const Graphic& graphic) { width = std::max(width, graphic.PreferredWidth()); });
  return width;
}

float ContentHeight(const Object& object, float width) {
  if (const Layout* layout = EnabledOn<Layout>(object)) return layout->FittingHeight(width);
  float height = 0;
  ForEachEnabled<Graphic>(
      object, [&](const Graphic& graphic) { height = std::max(height, graphic.PreferredHeight(width)); });
  return height;
}

}  // namespace

Slot::Slot(const Object& child) : _child(&child), _rect(&RectOf(child)) {}

std::vector<Slot> Slot::ChildrenOf(const Object& parent, const Area& area) {
  const Layout* layout = EnabledOn<Layout>(parent);
  std::vector<Slot> slots;
  slots.reserve(parent.childCount());
  for (const Object& child : parent.children()) {
    if (!child.active()) continue;
    Slot& slot = slots.emplace_back(child);
    // A floating child is anchored even under a layout.
    if (!layout || slot.Shape().floating) slot.AnchorTo(area);
  }
  if (layout) layout->Arrange(slots, area);
  return slots;
}

// A size of 0 stretches between separate anchors, but means "fit the content" where the anchors
// coincide.
bool Slot::Stretches(int axis) const {
  return _rect->size[axis] == 0 && _rect->anchorMin[axis] != _rect->anchorMax[axis];
}

// The minimum is applied last and so wins over a smaller maximum. A maximum of 0 is no limit.
float Slot::Limited(float side, int axis) const {
  if (_rect->maxSize[axis] > 0) side = std::min(side, _rect->maxSize[axis]);
  return std::max(side, _rect->minSize[axis]);
}

float Slot::WantedWidth() const {
  return Limited(_rect->size.x != 0 ? _rect->size.x : ContentWidth(*_child), 0) + _rect->margin.Total().x;
}

float Slot::WantedHeight(float width) const {
  const Vec2 margins = _rect->margin.Total();
  // The given width includes margins, which come off before the content is wrapped in it.
  return Limited(_rect->size.y != 0 ? _rect->size.y : ContentHeight(*_child, width - margins.x), 1) +
         margins.y;
}

float Slot::WidthWithin(float available) const {
  const float margins = _rect->margin.Total().x;
  return Stretches(0) ? Limited(available - margins, 0) + margins : WantedWidth();
}

float Slot::HeightWithin(float available, float width) const {
  const float margins = _rect->margin.Total().y;
  return Stretches(1) ? Limited(available - margins, 1) + margins : WantedHeight(width);
}

void Slot::Occupy(const Area& room) {
  const Area inside = _rect->margin.Inside(room);
  _area = {inside.min + _rect->position, inside.max + _rect->position};
}

void Slot::AnchorTo(const Area& parent) {
  const Area span{parent.At(_rect->anchorMin), parent.At(_rect->anchorMax)};
  const float width = WidthWithin(span.Size().x);
  const Vec2 size{width, HeightWithin(span.Size().y, width)};
  // With a span from 0 to 100, a pivot of 0.5 and a width of 40, the corner lands at 50 - 20 = 30.
  const Vec2 corner = span.At(_rect->pivot) - size * _rect->pivot;
  Occupy({corner, corner + size});
  if (!_rect->confined) return;

  // It may slide as far as it is larger than the parent; where it is smaller it stays at its anchor.
  const Vec2 excess = glm::max(size - parent.Size(), Vec2(0));
  // A height of 300 in a parent of 100 leaves an excess of 200: with a pivot of 1 the position may
  // run from 0 to 200, with a pivot of 0 from -200 to 0.
  const Vec2 allowed = glm::clamp(_rect->position, excess * (_rect->pivot - 1.0f), excess * _rect->pivot);
  // Occupy has already added the full position, so only the difference is applied.
  _area.min += allowed - _rect->position;
  _area.max += allowed - _rect->position;
}

Place Slot::Below(const Place& parent) const {
  const Vec2 pivot = _area.At(_rect->pivot);
  const glm::mat3 turn = glm::mat3_cast(_child->localRotation());
  const Vec3 scale = _child->localScale();
  // The pivot becomes the local origin, so the child turns and scales about it. The rotation's
  // first two columns lose their z, which flattens a tilt into the plane.
  const glm::mat3 local{Vec3(Vec2(turn[0]) * scale.x, 0), Vec3(Vec2(turn[1]) * scale.y, 0),
                        Vec3(pivot + Vec2(_child->localPosition()), 1)};
  return {{_area.min - pivot, _area.max - pivot}, parent.transform * local, parent.canvas};
}

}  // namespace vt
