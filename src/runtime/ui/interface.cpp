#include "runtime/ui/interface.h"

#include "runtime/ui/pointer_router.h"

namespace vt::Interface {
namespace {

/// Where in an object's rectangle a press is tried: the middle first, then around it, for what is half
/// covered.
constexpr Vec2 kTrialPoints[] = {{0.5f, 0.5f}, {0.15f, 0.5f}, {0.85f, 0.5f}, {0.5f, 0.15f}, {0.5f, 0.85f}};

/// Whether a press on `hit` is one on `target`: it, a part of it, or the control whose label it is.
bool Reaches(const Object& hit, const Object& target) {
  if (target.IsWithin(hit)) return &hit == &target || hit.As<PointerHandler>();
  if (!hit.IsWithin(target)) return false;
  const Ref<Control> control = hit.GetInParents<Control>();
  const bool takenByInnerControl = control && control->TakesPointer() && !target.IsWithin(control->object());
  return !(takenByInnerControl && target.As<PointerHandler>());
}

}  // namespace

bool PointerIsOver() { return PointerRouter::Get().PointerIsOver(); }

Object* ObjectAt(Vec2 pixel) { return PointerRouter::Get().ObjectAt(pixel); }

std::optional<Vec2> ReachablePoint(const Object& object) {
  const Place place = Place::Of(object);
  if (!object.activeInScene() || !place.canvas) return std::nullopt;
  for (const Vec2 fraction : kTrialPoints) {
    const Vec2 pixel = place.ToScreen(place.area.At(fraction));
    if (const Object* hit = ObjectAt(pixel); hit && Reaches(*hit, object)) return pixel;
  }
  return std::nullopt;
}

Control* Focused() { return PointerRouter::Get().focused(); }

void Focus(Control* control) { PointerRouter::Get().Focus(control); }

}  // namespace vt::Interface
