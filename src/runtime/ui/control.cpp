/*
 * Counts the pointers over and on a control and derives from them how it looks. The look is not
 * stored frame by frame: each change of a counter saves the look of that moment and the time, and
 * `CurrentLook` blends from there towards the goal of the present state.
 */
#include "runtime/ui/control.h"

#include <algorithm>

#include "runtime/scene/schema.h"
#include "runtime/scene/time.h"
#include "runtime/ui/groups.h"
#include "runtime/ui/lookup.h"

namespace vt {
namespace {

constexpr float kLookChangeSeconds = 0.09f;

}  // namespace

void Control::Describe(Schema<Control>& schema) {
  schema.Field<&Control::interactable>("interactable").Field<&Control::disabledOpacity>("disabledOpacity");
  schema.Field<&Control::hoverBrightness>("hoverBrightness")
      .Field<&Control::pressBrightness>("pressBrightness");
  schema.Field<&Control::pressScale>("pressScale");
}

bool Control::Usable() const {
  for (const Object* above = &object(); above; above = above->parent().get()) {
    const OpacityGroup* group = EnabledOn<OpacityGroup>(*above);
    if (group && !group->interactable) return false;
  }
  return interactable;
}

// Halfway through the change, after 0.045 s, a hover from rest gives a brightness of 1.175 between
// 1 and 1.35. An unusable control takes its faded look at once, without a blend.
Control::Look Control::CurrentLook() const {
  if (!Usable()) return {.opacity = disabledOpacity};
  Look goal;
  if (Pressed()) {
    goal = {.brightness = pressBrightness, .scale = pressScale};
  } else if (Hovered()) {
    goal.brightness = hoverBrightness;
  }
  const float progress = Clamp01(static_cast<float>(Time::RealNow() - _changedAt) / kLookChangeSeconds);
  return {.brightness = glm::mix(_previousLook.brightness, goal.brightness, progress),
          .scale = glm::mix(_previousLook.scale, goal.scale, progress)};
}

// The look must be saved before the counter changes, or a change made in mid-blend would jump. The
// floor of zero absorbs the release of a press that was refused while unusable.
void Control::Count(int& counter, int change) {
  _previousLook = CurrentLook();
  _changedAt = Time::RealNow();
  counter = std::max(0, counter + change);
}

void Control::OnPointerDown(PointerEvent& /*event*/) {
  if (Usable()) Count(_presses, 1);
}

void Control::OnPointerUp(PointerEvent& /*event*/) { Count(_presses, -1); }

void Control::OnPointerEnter(PointerEvent& /*event*/) { Count(_hovers, 1); }

void Control::OnPointerExit(PointerEvent& /*event*/) { Count(_hovers, -1); }

}  // namespace vt
