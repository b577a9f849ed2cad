/*
 * Climbs to the outermost canvas, takes its surface, and applies one slot per level on the way
 * back down. Without such a canvas the result has a null `canvas`, and the screen conversions
 * return their input unchanged.
 */
#include "runtime/ui/place.h"

#include "runtime/ui/canvas.h"
#include "runtime/ui/layout.h"

namespace vt {

Place Place::Of(const Object& object) {
  if (const Canvas* canvas = object.As<Canvas>(); canvas && canvas->IsOutermost()) return canvas->Surface();
  const Object* parent = object.parent().get();
  if (!parent) return {};
  const Place above = Of(*parent);
  if (!above.canvas) return {};

  if (parent->As<Layout>()) {
    // A child's spot depends on its siblings, so the whole layout is run; a child without a slot
    // falls back to its anchors.
    for (const Slot& slot : Slot::ChildrenOf(*parent, above.area)) {
      if (&slot.Child() == &object) return slot.Below(above);
    }
  }
  Slot slot(object);
  slot.AnchorTo(above.area);
  return slot.Below(above);
}

Vec2 Place::ToScreen(Vec2 local) const { return canvas ? canvas->ToScreen(ToCanvas(local)) : local; }

Vec2 Place::ToLocal(Vec2 pixel) const {
  return canvas ? FromCanvas(canvas->FromScreen(pixel).value_or(Vec2(0))) : pixel;
}

Vec2 Place::FractionAt(Vec2 pixel) const {
  return area.Empty() ? Vec2(0) : (ToLocal(pixel) - area.min) / area.Size();
}

Vec2 Place::FromCanvas(Vec2 point) const {
  return Flattened() ? Vec2(0) : Vec2(glm::inverse(transform) * Vec3(point, 1));
}

Area Place::CanvasBounds() const {
  const Vec2 half = area.Size() / 2.0f;
  // Turned by 90 degrees, half sides (2, 1) reach (1, 2).
  const Vec2 reach = glm::abs(Vec2(transform[0]) * half.x) + glm::abs(Vec2(transform[1]) * half.y);
  return Area::Around(ToCanvas(area.Center()), reach * 2.0f);
}

}  // namespace vt
