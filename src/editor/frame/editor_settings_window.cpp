/*
 * Links the settings controls to the stored preferences and to the running editor. Each setter
 * writes its preference and then applies the value at once, while OnEnable goes the other way and
 * fills the controls from what is stored. The grid colour is stored as an index into gridColors.
 */
#include "editor/frame/editor_settings_window.h"

#include "editor/frame/camera_editor.h"
#include "editor/frame/engine.h"
#include "game/kit/widgets/content_selector.h"
#include "runtime/device/preferences.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/slider.h"

namespace vt {
namespace {

constexpr std::string_view kGridColorKey = "EdGridColor";

}  // namespace

void EditorSettingsWindow::Describe(Schema<EditorSettingsWindow>& schema) {
  using Window = EditorSettingsWindow;
  schema.Field<&Window::cameraRotateSlider>("cameraRotateSlider");
  schema.Field<&Window::cameraDragSlider>("cameraDragSlider")
      .Field<&Window::cameraZoomSlider>("cameraZoomSlider");
  schema.Field<&Window::gridColorSelector>("gridColorSelector").Field<&Window::gridColors>("gridColors");
  schema.Method<&Window::SetCameraRotateSens>("SetCameraRotateSens");
  schema.Method<&Window::SetCameraDragSens>("SetCameraDragSens");
  schema.Method<&Window::SetCameraZoomSens>("SetCameraZoomSens")
      .Method<&Window::SetGridColor>("SetGridColor");
}

void EditorSettingsWindow::SetCameraRotateSens(float speed) {
  CameraEditor::kLookSpeed.Write(speed);
  // One slider drives both look axes, just as OnStart of the camera fills both from one
  // preference.
  CameraEditor::Instance()->lookSpeedH = CameraEditor::Instance()->lookSpeedV = speed;
}

void EditorSettingsWindow::SetCameraDragSens(float speed) {
  CameraEditor::kDragSpeed.Write(speed);
  CameraEditor::Instance()->SetCameraDrag(speed);
}

void EditorSettingsWindow::SetCameraZoomSens(float speed) {
  CameraEditor::kZoomSpeed.Write(speed);
  CameraEditor::Instance()->zoomSpeed = speed;
}

void EditorSettingsWindow::SetGridColor(int index) {
  Preferences::SetInt(kGridColorKey, index);
  // The colour is looked up again from the stored index, so an index out of range gets the same
  // fallback as at start.
  Engine::Instance()->SetGridColor(ChosenGridColor());
}

void EditorSettingsWindow::OnEnable() {
  // The silent setter suits a control that merely shows a value already in force.
  cameraRotateSlider->SetValueSilently(CameraEditor::kLookSpeed.Read());
  cameraDragSlider->SetValueSilently(CameraEditor::kDragSpeed.Read());
  cameraZoomSlider->SetValueSilently(CameraEditor::kZoomSpeed.Read());
  gridColorSelector->SetActiveElement(ChosenIndex());
}

int EditorSettingsWindow::ChosenIndex() const {
  const int stored = Preferences::GetInt(kGridColorKey);
  // With four colours, a stored 4 or -1 gives index 0. The list may have shrunk since the index
  // was stored. gridColors needs at least one entry, as ChosenGridColor indexes it without a
  // further check.
  return stored >= 0 && stored < std::ssize(gridColors) ? stored : 0;
}

}  // namespace vt
