/*
 * Turns the drag of one finger into a movement vector. A touch places the joystick and claims the
 * pointer, drags move the handle, and GetValue scales the handle's offset until the release clears
 * it all.
 */
#include "game/interface/hud/move_area.h"

#include "game/state/common.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/groups.h"
#include "runtime/ui/rect.h"

namespace vt {
namespace {

constexpr float kReach = 80;
constexpr float kTouchedOpacity = 0.55f;

}  // namespace

void MoveArea::Describe(Schema<MoveArea>& schema) {
  schema.Field<&MoveArea::deadZone>("deadZone").Field<&MoveArea::joystick>("joystick");
  schema.Field<&MoveArea::handle>("handle").Field<&MoveArea::directionMarker>("directionMarker");
  schema.Field<&MoveArea::canvasGroup>("canvasGroup").Field<&MoveArea::value>("value");
}

Vec2 MoveArea::GetValue() {
  if (!_work) return Vec2(0);
  value = Vec3(handle->position / kReach, 0);
  // With the default dead zone of 0.2, a handle at (8, 8) gives (0.1, 0.1), whose length of 0.14
  // counts as zero, while (40, 0) gives (0.5, 0).
  return glm::length(value) > deadZone ? Vec2(value) : Vec2(0);
}

void MoveArea::ClearInput() {
  _work = false;
  directionMarker->SetLocalRotation(kNoRotation);
  joystick->position = handle->position = Vec2(0);
  canvasGroup->opacity = 0;
}

// The finger that came first keeps the joystick.
void MoveArea::OnPointerDown(PointerEvent& event) {
  if (_work) return;
  _work = true;
  _pointer = event.pointer;
  joystick->SetScreenPosition(event.position);
  canvasGroup->opacity = kTouchedOpacity;
  Common::Instance()->SetControllerType(Common::ControllerType::Mobile);
}

void MoveArea::OnDrag(PointerEvent& event) {
  if (!Steers(event)) return;
  handle->SetScreenPosition(event.position);
  // Each axis is limited by itself, so a corner gives (1, 1), which is longer than 1.
  handle->position = glm::clamp(handle->position, -kReach, kReach);
  // Straight up is 0 degrees and right is -90.
  directionMarker->SetLocalEuler({0, 0, glm::degrees(std::atan2(-handle->position.x, handle->position.y))});
}

void MoveArea::OnPointerUp(PointerEvent& event) {
  if (Steers(event)) ClearInput();
}

}  // namespace vt
