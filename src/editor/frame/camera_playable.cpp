/*
 * Pans the editor's view from above by mouse drag and movement keys. StartCamera places the rig
 * over the free camera, so a CameraEditor must exist by then; after that both inputs add up to one
 * velocity for each frame.
 */
#include "editor/frame/camera_playable.h"

#include "editor/frame/engine.h"
#include "editor/frame/mouse_travel.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/interface.h"

namespace vt {
namespace {

constexpr float kHeightAboveFloor = 13;

}  // namespace

void CameraPlayable::Describe(Schema<CameraPlayable>& schema) {
  schema.Field<&CameraPlayable::usePreferences>("usePreferences");
  schema.Method<&CameraPlayable::SetCameraDrag>("SetCameraDrag");
}

Ref<CameraPlayable> CameraPlayable::Instance() {
  if (!Singleton::Instance()) Log::Error("[CameraPlayable] Error!");
  return Singleton::Instance();
}

void CameraPlayable::StartCamera() {
  const Vec3 free = CameraEditor::Instance()->object().position();
  // Only x and z come from the free camera. With the editor floor at 2, the rig starts at height
  // 15.
  object().SetPosition({free.x, Engine::Instance()->editorFloorY + kHeightAboveFloor, free.z});
  object().Show();
}

void CameraPlayable::OnStart() {
  if (!usePreferences) return;
  dragSpeed = kDragSpeed.Read();
  wasdSpeed = kKeySpeed.Read();
}

void CameraPlayable::OnFrame() {
  if (Engine::Instance()->mouseOnUI) return;
  Vec2 velocity(0);
  if (Input::Held(MouseButton::Right) || Input::Held(MouseButton::Middle))
    velocity -= MouseTravel() * dragSpeed;
  // The S of Ctrl+S, and letters that are being typed, are not steps.
  if (!Input::Held(Key::Ctrl) && !Interface::Focused()) velocity += Input::MoveAxes() * wasdSpeed;

  Object& rig = object();
  // The second component goes to the rig's z axis, so its own up axis gets no movement.
  rig.SetPosition(rig.position() + rig.rotation() * Vec3(velocity.x, 0, velocity.y) * Time::Delta());
}

}  // namespace vt
