/*
 * Translates named anchors to fractions of the parent and back, and works out sizes and screen
 * positions from a fresh `Place` on each call. The table of spans is indexed by the enum's value,
 * so its rows must keep the order of `Anchor`.
 */
#include "runtime/ui/rect.h"

#include <algorithm>
#include <array>

#include "runtime/scene/schema.h"
#include "runtime/ui/place.h"

namespace vt {
namespace {

/// The anchors that each `Anchor` stands for.
constexpr std::array<Area, 14> kAnchorSpans{{
    {{0, 1}, {0, 1}},
    {{0.5f, 1}, {0.5f, 1}},
    {{1, 1}, {1, 1}},
    {{0, 0.5f}, {0, 0.5f}},
    {{0.5f, 0.5f}, {0.5f, 0.5f}},
    {{1, 0.5f}, {1, 0.5f}},
    {{0, 0}, {0, 0}},
    {{0.5f, 0}, {0.5f, 0}},
    {{1, 0}, {1, 0}},
    {{0, 1}, {1, 1}},
    {{0, 0}, {1, 0}},
    {{0, 0}, {0, 1}},
    {{1, 0}, {1, 1}},
    {{0, 0}, {1, 1}},
}};

const Area& SpanOf(Anchor anchor) { return kAnchorSpans.at(static_cast<std::size_t>(anchor)); }

}  // namespace

Vec2 AnchorPoint(Anchor anchor) { return SpanOf(anchor).Center(); }

void Rect::Describe(Schema<Rect>& schema) {
  schema.Property<&Rect::NamedAnchor, &Rect::SetAnchor>("anchor");
  schema.Field<&Rect::anchorMin>("anchorMin")
      .Field<&Rect::anchorMax>("anchorMax")
      .Field<&Rect::pivot>("pivot");
  schema.Field<&Rect::position>("pos").Field<&Rect::size>("size").Field<&Rect::margin>("margin");
  schema.Field<&Rect::minSize>("minSize").Field<&Rect::maxSize>("maxSize");
  schema.Field<&Rect::grow>("grow").Field<&Rect::floating>("floating");
}

void Rect::SetAnchor(Anchor anchor) {
  anchorMin = SpanOf(anchor).min;
  anchorMax = SpanOf(anchor).max;
  // For `TopEdge`, which spans (0, 1) to (1, 1), the pivot becomes (0.5, 1).
  pivot = AnchorPoint(anchor);
}

Anchor Rect::NamedAnchor() const {
  // Compares the anchors exactly and ignores the pivot.
  const auto found = std::ranges::find(kAnchorSpans, Area{anchorMin, anchorMax});
  return found == kAnchorSpans.end() ? Anchor::Fill : static_cast<Anchor>(found - kAnchorSpans.begin());
}

Vec2 Rect::ActualSize() const { return Place::Of(object()).area.Size(); }

Vec2 Rect::ScreenPosition() const { return Place::Of(object()).ToScreen(Vec2(0)); }

void Rect::SetScreenPosition(Vec2 pixel) {
  if (!object().parent()) return;
  const Place parent = Place::Of(*object().parent());
  // Both points are in the parent's units, as `position` is. If the pivot lies at x = 30 there and
  // the pixel at 50, `position.x` grows by 20.
  position += parent.ToLocal(pixel) - parent.FromCanvas(Place::Of(object()).ToCanvas(Vec2(0)));
}

}  // namespace vt
