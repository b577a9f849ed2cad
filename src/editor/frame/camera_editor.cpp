/*
 * Turns mouse input into movement of the editor's free camera. The yaw and pitch fields, not the
 * rig, hold the look direction: a right-button drag adds to them and writes the whole rotation
 * anew, so after another piece of code turns the rig, Initialize must bring them up to date.
 */
#include "editor/frame/camera_editor.h"

#include "editor/frame/engine.h"
#include "editor/frame/mouse_travel.h"
#include "runtime/device/preferences.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr float kSlowFactor = 1.0f / 7;

bool WheelTurnsBrush() { return Input::Held(Key::Ctrl) || Input::Held(Key::X) || Input::Held(Key::Z); }

}  // namespace

float SpeedPreference::Read() const { return Preferences::GetFloat(key, usual); }

void SpeedPreference::Write(float value) const { Preferences::SetFloat(key, value); }

void CameraEditor::Describe(Schema<CameraEditor>& schema) {
  schema.Field<&CameraEditor::buttonForSlow>("buttonForSlow");
  schema.Method<&CameraEditor::SetCameraDrag>("SetCameraDrag");
}

Ref<CameraEditor> CameraEditor::Instance() {
  // The error is only logged: the caller still gets the empty reference.
  if (!Singleton::Instance()) Log::Error("[CameraEditor] Error!");
  return Singleton::Instance();
}

void CameraEditor::Initialize() {
  const Camera* seeing = Camera::Main();
  // Without a main camera the rig's own angles serve.
  const Vec3 angles = (seeing ? seeing->object() : object()).euler();
  pitch = angles.x;
  yaw = angles.y;
}

void CameraEditor::StartCamera() {
  Initialize();
  object().Show();
}

void CameraEditor::OnStart() {
  lookSpeedH = lookSpeedV = kLookSpeed.Read();
  dragSpeed = kDragSpeed.Read();
  zoomSpeed = kZoomSpeed.Read();
  Initialize();
}

void CameraEditor::OnFrame() {
  if (Engine::Instance()->mouseOnUI) return;
  const float pace = Input::Held(buttonForSlow) ? kSlowFactor : 1;
  const Vec2 travel = MouseTravel() * pace;
  Object& rig = object();

  if (Input::Held(MouseButton::Right)) {
    yaw += lookSpeedH * travel.x;
    pitch -= lookSpeedV * travel.y;
    rig.SetEuler({pitch, yaw, 0});
  }

  Vec3 shift(0);
  if (Input::Held(MouseButton::Middle)) shift = Vec3(-travel * Time::Delta() * dragSpeed, 0);
  if (!WheelTurnsBrush()) shift.z = WheelTravel() * pace * zoomSpeed;
  // The shift is in the camera's own axes, hence the rotation. A wheel travel of 1 at speed 17
  // flies 17 units, or about 2.4 with the slow key.
  rig.SetPosition(rig.position() + rig.rotation() * shift);
}

}  // namespace vt
