/*
 * Finds the object that a screen pixel points at. Each canvas that takes the pointer is ranked,
 * the pixel is brought onto its root's surface, and the tree below is searched depth first. The
 * best ranked canvas with a hit wins, so a miss in an upper canvas falls through to those beneath.
 */
#include "runtime/ui/hit_test.h"

#include <ranges>
#include <tuple>

#include "runtime/device/screen.h"
#include "runtime/ui/graphic.h"
#include "runtime/ui/groups.h"
#include "runtime/ui/layout.h"
#include "runtime/ui/lookup.h"
#include "runtime/ui/pointer_handler.h"

namespace vt {
namespace {

bool LetsPointerThrough(const Object& object) {
  const OpacityGroup* group = EnabledOn<OpacityGroup>(object);
  return group && !group->blocksInput;
}

bool StopsPointer(const Object& object) {
  bool stops = false;
  ForEachEnabled<Graphic>(object, [&](const Graphic& graphic) { stops |= graphic.blocksPointer; });
  ForEachEnabled<PointerHandler>(object,
                                 [&](const PointerHandler& handler) { stops |= handler.TakesPointer(); });
  return stops;
}

const Object* HitWithin(const Object& object, const Place& place, Vec2 point, bool masked) {
  // Letting the pointer through applies to the whole subtree, whatever the objects inside say.
  if (LetsPointerThrough(object) || place.Flattened()) return nullptr;
  const Vec2 local = place.FromCanvas(point);
  const bool inside = !place.area.Empty() && place.area.Contains(local);
  if (EnabledOn<Mask>(object)) {
    if (!inside) return nullptr;
    masked = true;
  }

  // Under a mask, items of a layout whose slots lie away from the point are passed over without
  // searching their subtrees.
  const bool skipsFarItems = masked && EnabledOn<Layout>(object);
  const std::vector<Slot> slots = Slot::ChildrenOf(object, place.area);
  // The last child is tried first, so it wins where siblings overlap. Without a mask, children are
  // searched even if the point is outside their parent.
  for (const Slot& slot : slots | std::views::reverse) {
    if (skipsFarItems && !slot.InParent().Grown(Layout::kOverhang).Contains(local)) continue;
    // A nested canvas is ranked by its own order, so it is searched only when `HitTest` comes to
    // it.
    if (slot.Child().As<Canvas>()) continue;
    if (const Object* hit = HitWithin(slot.Child(), slot.Below(place), point, masked)) return hit;
  }
  return inside && StopsPointer(object) ? &object : nullptr;
}

bool TakesPointer(const Canvas& canvas) {
  // The search starts at the canvas, so groups above a nested one have to be checked here.
  for (const Object* above = &canvas.object(); above; above = above->parent().get()) {
    if (LetsPointerThrough(*above)) return false;
  }
  return canvas.takesPointer;
}

}  // namespace

Object* HitTest(std::span<const Canvas* const> canvases, Vec2 pixel) {
  if (!Area{Vec2(0), Screen::Get().size}.Contains(pixel)) return nullptr;
  const Object* top = nullptr;
  std::tuple<bool, int, float> topRank;
  for (const Canvas* canvas : canvases) {
    if (!TakesPointer(*canvas)) continue;
    const Place place = Place::Of(canvas->object());
    const Canvas& root = *place.canvas;
    const std::optional<Vec2> point = root.FromScreen(pixel);
    if (!point || (root.world && !root.Surface().area.Contains(*point))) continue;

    // Screen beats world, then the higher order, then the nearer surface: distances of 2 and 5
    // compare as -2 and -5. In the world `FromScreen` has already succeeded, so a distance exists.
    const std::tuple rank{!root.world, canvas->order, root.world ? -*root.DistanceAt(pixel) : 0.0f};
    // Only a lower rank is skipped, so among equals the later canvas wins if it is hit.
    if (top && rank < topRank) continue;
    if (const Object* hit = HitWithin(canvas->object(), place, *point, false)) {
      top = hit;
      topRank = rank;
    }
  }
  return const_cast<Object*>(top);
}

}  // namespace vt
