/*
 * Starts the editor and drives it frame by frame. At start it opens the project's resources and
 * shows the list of levels; after that each frame refreshes the pointer flag, hands a left click
 * to the selection code and turns key presses into commands. The flag mouseOnUI is shared with
 * both cameras, which stand still while it is set. Keys count as commands only while HotkeysListen
 * agrees, which depends on a switch, on the focus now and on the focus in the frame before.
 */
#include "editor/frame/engine.h"

#include "editor/frame/camera_playable.h"
#include "editor/frame/editor_settings_window.h"
#include "editor/frame/load_module.h"
#include "editor/frame/resources_panel.h"
#include "editor/frame/save_module.h"
#include "editor/inspector/hierarchy_window.h"
#include "editor/inspector/inspector.h"
#include "editor/placement/designer_panel.h"
#include "editor/placement/editor_brush.h"
#include "editor/placement/editor_level_layers.h"
#include "editor/placement/editor_trash_window.h"
#include "game/state/common.h"
#include "game/state/quests_bd.h"
#include "game/world/floor/level_engine.h"
#include "runtime/audio/audio.h"
#include "runtime/device/device.h"
#include "runtime/input/input.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/dropdown.h"
#include "runtime/ui/interface.h"
#include "runtime/ui/text.h"

namespace vt {

// Each member is registered under a string of its own, so renaming the member in code leaves the
// registered name as it is until the string is changed too.
void Engine::Describe(Schema<Engine>& schema) {
  schema.Field<&Engine::projectName>("projectName").Field<&Engine::currLevel>("currLevel");
  schema.Field<&Engine::levelParent>("levelParent").Field<&Engine::currLevelLayer>("currLevelLayer");
  schema.Field<&Engine::createObjId>("createObjId").Field<&Engine::editorFloorY>("editorFloorY");
  schema.Field<&Engine::globalVarsBD>("globalVarsBD").Field<&Engine::documentsBD>("documentsBD");
  schema.Field<&Engine::questsBD>("questsBD").Field<&Engine::hotkeysWork>("hotkeysWork");
  schema.Field<&Engine::selectedGo>("selectedGo").Field<&Engine::gizmoGo>("gizmoGo");
  schema.Field<&Engine::selectedMainMaterial>("selectedMainMaterial");
  schema.Field<&Engine::selectedSecondMaterial>("selectedSecondMaterial");
  schema.Field<&Engine::brush>("brush").Field<&Engine::editorTrash>("editorTrash");
  schema.Field<&Engine::levelLayersPanel>("levelLayersPanel")
      .Field<&Engine::hierarchyWindow>("hierarchyWindow");
  schema.Field<&Engine::inspector>("inspector").Field<&Engine::designerPanel>("designerPanel");
  schema.Field<&Engine::resourcesPanel>("resourcesPanel");
  schema.Field<&Engine::editorSettingsWindow>("editorSettingsWindow");
  schema.Field<&Engine::dropdownLevelSelector>("dropdownLevelSelector");
  schema.Field<&Engine::deepSelector>("deepSelector").Field<&Engine::deepSelectorFab>("deepSelectorFab");
  schema.Field<&Engine::levelInfoPanel>("levelInfoPanel").Field<&Engine::systemTimeText>("systemTimeText");
  schema.Field<&Engine::dummyFloorHeightText>("dummyFloorHeightText")
      .Field<&Engine::dummyFloor>("dummyFloor");
  schema.Field<&Engine::cameraEditor>("cameraEditor").Field<&Engine::cameraPlayable>("cameraPlayable");
  schema.Field<&Engine::globalLightGo>("globalLightGo");

  schema.Method<&Engine::DisableHotkeys>("DisableHotkeys").Method<&Engine::EnableHotkeys>("EnableHotkeys");
  schema.Method<&Engine::ClearSelection>("ClearSelection");
  schema.Method<&Engine::PlusDummyFloorPosition>("PlusDummyFloorPosition");
  schema.Method<&Engine::MinusDummyFloorPosition>("MinusDummyFloorPosition");
  schema.Method<&Engine::SwitchGlobalLight>("SwitchGlobalLight")
      .Method<&Engine::SwitchCamera>("SwitchCamera");
  schema.Method<&Engine::SwitchRoofVisible>("SwitchRoofVisible");
  schema.Method<&Engine::SwitchMinimapElementsVisible>("SwitchMinimapElementsVisible");
  schema.Method<&Engine::ShowLevelInfo>("ShowLevelInfo").Method<&Engine::HideLevelInfo>("HideLevelInfo");
  schema.Method<&Engine::ButtonQuit>("ButtonQuit").Method<&Engine::ButtonMinimize>("ButtonMinimize");
}

LevelEngine& Engine::level() const { return levelParent->At<LevelEngine>("."); }

// The focus is asked for twice: as it is now, and as OnLateFrame noted it in the last frame.
bool Engine::HotkeysListen() const { return hotkeysWork && !_wasTyping && !Interface::Focused(); }

void Engine::RemoveAllChildsInParent(Object& parent) { Common::RemoveAllChildsInParent(parent); }

void Engine::DisableAllChildsInParent(Object& parent) { Common::DisableAllChildsInParent(parent); }

// Silences the listener for the editor as soon as the hub is created.
void Engine::OnCreate() { Audio::Get().listenerVolume = 0; }

void Engine::OnStart() {
  SetGridColor(editorSettingsWindow->ChosenGridColor());
  // The project comes before the list of levels, so its resources and the level dropdown are
  // filled when the window appears. That window leaves the hot keys off until it is closed.
  Get<LoadModule>()->OpenProject();
  Get<LoadModule>()->ShowLoadLevelWindow();
}

void Engine::OnFrame() {
  // Must come first, as the click test below relies on it.
  mouseOnUI = Interface::PointerIsOver();
  const std::tm now = Device::LocalTime();
  // Only the minutes are padded: five past nine reads 9:05.
  systemTimeText->text = fmt::format("{}:{:02}", now.tm_hour, now.tm_min);

  // While the brush is at work, a click does not change the selection.
  if (Input::Pressed(MouseButton::Left) && !mouseOnUI && !brush->work) ClickInLevel();
  if (HotkeysListen()) ReadHotkeys();
}

// Noted after OnFrame, so that during OnFrame the flag still speaks of the previous frame.
void Engine::OnLateFrame() { _wasTyping = Interface::Focused() != nullptr; }

void Engine::ReadHotkeys() {
  // An Escape that let go of something ends the key handling for this frame; one that closed the
  // windows lets the other keys be read.
  if (Input::Pressed(Key::Escape) && Escape()) return;
  if (Input::Pressed(Key::Tab)) hierarchyWindow->ButtonShowHide();
  if (Input::Pressed(Key::F1)) designerPanel->SwitchPanel();
  if (Input::Pressed(Key::F2)) resourcesPanel->SwitchPanel();
  if (Input::Pressed(Key::KeypadPlus)) PlusDummyFloorPosition();
  if (Input::Pressed(Key::KeypadMinus)) MinusDummyFloorPosition();
  if (Input::Pressed(Key::Backquote)) levelLayersPanel->ButtonShowHide();
  if (Input::Pressed(Key::L)) SwitchGlobalLight();
  if (Input::Pressed(Key::R)) SwitchRoofVisible();
  if (Input::Pressed(Key::V)) SwitchCamera();
  if (Input::Pressed(Key::S, Key::Ctrl)) Get<SaveModule>()->SaveLocalFile();
}

// Works in stages: with a brush at work and an object selected, the first press clears the brush,
// the second the selection, and the third closes the windows. The list of objects under the
// pointer closes at any of these.
bool Engine::Escape() {
  deepSelector->Hide();
  if (brush->work) {
    brush->ClearBrush();
    return true;
  }
  // Deselect can drop the primary selection and leave the others, so both are checked.
  if (selectedGo || !multiSelectedGo.empty()) {
    ClearSelection();
    return true;
  }
  levelLayersPanel->HideWindow();
  hierarchyWindow->HideWindow();
  editorTrash->HideWindow();
  designerPanel->HidePanel();
  resourcesPanel->HidePanel();  // The ambience colour editor closes with it.
  editorSettingsWindow->object().Hide();
  HideLevelInfo();
  return false;
}

}  // namespace vt
