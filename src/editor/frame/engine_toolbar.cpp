/*
 * Carries out the commands of the toolbar, some of which hot keys call too. A Switch method reads
 * the present state and calls one of two opposite methods, which change the scene and set the
 * "_active" marker of the button to match. Call those methods rather than showing or hiding the
 * objects directly, or the marker falls out of step.
 */
#include "editor/frame/camera_playable.h"
#include "editor/frame/engine.h"
#include "editor/frame/level_info.h"
#include "game/world/floor/level_engine.h"
#include "game/world/layers.h"
#include "runtime/device/device.h"
#include "runtime/render/mesh_view.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

constexpr float kFloorStep = 0.5f;
/// The editor floor is a slab a metre thick, whose top lies at the chosen height.
constexpr float kHalfSlab = 0.5f;

}  // namespace

void Engine::SetDummyFloorPosition(float height) {
  editorFloorY = height;
  dummyFloorHeightText->text = fmt::format("{:.1f}", height);
  // The slab is placed by its middle. For a height of 1.5 it goes to 1.0, so that its top lies at
  // 1.5.
  dummyFloor->SetLocalPosition({0, height - kHalfSlab, 0});
}

// The step starts from the current height and has no limits, so the floor may go below zero.
void Engine::PlusDummyFloorPosition() { SetDummyFloorPosition(editorFloorY + kFloorStep); }

void Engine::MinusDummyFloorPosition() { SetDummyFloorPosition(editorFloorY - kFloorStep); }

void Engine::SetGridColor(Color color) { dummyFloor->Child(0).Get<MeshView>()->color = color; }

void Engine::SwitchGlobalLight() { globalLightGo->active() ? DisableGlobalLight() : EnableGlobalLight(); }

void Engine::EnableGlobalLight() {
  globalLightGo->Show();
  ToolbarMarker("ButtonLight").Show();
}

void Engine::DisableGlobalLight() {
  globalLightGo->Hide();
  ToolbarMarker("ButtonLight").Hide();
}

void Engine::SwitchRoofVisible() {
  levelParent->At("ROOF").active() ? DisableRoofVisible() : EnableRoofVisible();
}

void Engine::EnableRoofVisible() {
  level().ShowRoof();
  ToolbarMarker("ButtonRoof").Show();
}

void Engine::DisableRoofVisible() {
  level().HideRoof();
  ToolbarMarker("ButtonRoof").Hide();
}

void Engine::SwitchCamera() { cameraEditor->object().active() ? StartPlayableCamera() : StartEditorCamera(); }

void Engine::StartPlayableCamera() {
  cameraEditor->object().Hide();
  // StartCamera reads the position of the free camera, which was hidden just above.
  cameraPlayable->StartCamera();
  ToolbarMarker("ButtonGameView").Show();
}

void Engine::StartEditorCamera() {
  cameraPlayable->object().Hide();
  // StartCamera takes its look angles from whichever camera is the main one at that moment, so the
  // order of these calls matters.
  cameraEditor->StartCamera();
  ToolbarMarker("ButtonGameView").Hide();
}

void Engine::SwitchMinimapElementsVisible() {
  // The marker itself holds the state here, since the marks are shown by camera masks and not by
  // one object.
  ToolbarMarker("ButtonMiniMapElements").active() ? HideMinimapElements() : ShowMinimapElements();
}

void Engine::ShowMinimapElements() { ShowMapMarks(true); }

void Engine::HideMinimapElements() { ShowMapMarks(false); }

void Engine::ShowMapMarks(bool shown) {
  constexpr LayerMask kMarks = MaskOf(Layer::kMiniMapElement);
  // Both rigs are changed, so the choice survives a switch of cameras. Only the bit of the marks
  // is touched: a mask of 0101 with a mark bit of 0010 becomes 0111, and hiding gives 0101 again.
  for (const Object* rig : {&cameraEditor->object(), &cameraPlayable->object()}) {
    Camera& camera = *rig->Child(0).Get<Camera>();
    camera.cullingMask = shown ? camera.cullingMask | kMarks : camera.cullingMask & ~kMarks;
  }
  ToolbarMarker("ButtonMiniMapElements").SetActive(shown);
}

void Engine::ShowLevelInfo() {
  // Counted anew at each opening; an open panel does not follow later edits.
  FillLevelInfo(*levelInfoPanel, level());
  levelInfoPanel->Show();
}

void Engine::HideLevelInfo() { levelInfoPanel->Hide(); }

void Engine::ButtonQuit() { Device::Quit(); }

void Engine::ButtonMinimize() { Device::Minimize(); }

Object& Engine::ToolbarMarker(std::string_view button) const {
  return At("MiniToolbar").At(button).At("_active");
}

}  // namespace vt
