/*
 * Walks the tree depth first and records draw commands as it goes. `Place` and `Inherited` go down
 * by value, so what one branch changes never reaches its siblings. Each object sets the list's
 * transform, opacity and brightness anew before its graphics draw. A mask clips its children but
 * not its own graphics, which are drawn before the clip is pushed.
 */
#include "runtime/ui/painting.h"

#include <algorithm>

#include "runtime/ui/canvas.h"
#include "runtime/ui/control.h"
#include "runtime/ui/graphic.h"
#include "runtime/ui/groups.h"
#include "runtime/ui/layout.h"
#include "runtime/ui/lookup.h"

namespace vt {
namespace {

/// What an object hands down to its descendants.
struct Inherited {
  float opacity = 1;
  float brightness = 1;
};

float GroupOpacity(const Object& object) {
  const OpacityGroup* group = EnabledOn<OpacityGroup>(object);
  return group ? std::clamp(group->opacity, 0.0f, 1.0f) : 1;
}

void ApplyLook(const Control::Look& look, Place& place, Inherited& inherited) {
  inherited.opacity *= look.opacity;
  inherited.brightness *= look.brightness;
  // Keeps the center still while scaling: with the center at x = 10 and a scale of 0.9 the shift
  // is 1, and 10 maps to 9 + 1.
  const Vec2 shift = place.area.Center() * (1 - look.scale);
  place.transform *= glm::mat3{{look.scale, 0, 0}, {0, look.scale, 0}, Vec3(shift, 1)};
}

void Paint(DrawList& list, const Object& object, Place place, Inherited inherited) {
  inherited.opacity *= GroupOpacity(object);
  if (const Control* control = EnabledOn<Control>(object))
    ApplyLook(control->CurrentLook(), place, inherited);
  if (inherited.opacity <= 0 || place.Flattened()) return;

  list.SetTransform(place.transform);
  list.SetOpacity(inherited.opacity);
  list.SetBrightness(inherited.brightness);
  ForEachEnabled<Graphic>(object, [&](const Graphic& graphic) { graphic.Draw(list, place.area); });

  const bool masks = EnabledOn<Mask>(object);
  if (masks) list.PushClip(place.area);
  std::vector<Slot> slots = Slot::ChildrenOf(object, place.area);
  if (EnabledOn<Layout>(object)) {
    // Dropped before the recursion, so hidden items cost no walk through their subtrees.
    std::erase_if(slots,
                  [&](const Slot& slot) { return list.Hides(slot.InParent().Grown(Layout::kOverhang)); });
  }
  for (const Slot& slot : slots) {
    if (!slot.Child().As<Canvas>()) Paint(list, slot.Child(), slot.Below(place), inherited);
  }
  if (masks) list.PopClip();
}

}  // namespace

void PaintTree(DrawList& list, const Object& root, const Place& place) {
  Inherited inherited;
  // The walk starts at the root, so groups further up are multiplied in here.
  for (const Object* above = root.parent().get(); above; above = above->parent().get())
    inherited.opacity *= GroupOpacity(*above);
  Paint(list, root, place, inherited);
}

}  // namespace vt
