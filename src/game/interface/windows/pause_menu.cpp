/*
 * Shows the pause window with a clock and battery level that are refreshed each frame, and passes
 * its controls on to the camera, the enemies and the mini map. Leaving for the main menu takes two
 * steps: a confirmation panel first, then the scene load.
 */
#include "game/interface/windows/pause_menu.h"

#include "game/interface/hud/game_ui.h"
#include "game/interface/menu/loading_panel.h"
#include "game/state/audio_engine.h"
#include "game/state/provider.h"
#include "game/world/cameras/game_camera.h"
#include "game/world/cameras/mini_map_camera.h"
#include "game/world/enemy/enemy.h"
#include "game/world/floor/level_engine.h"
#include "runtime/device/device.h"
#include "runtime/device/preferences.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/groups.h"
#include "runtime/ui/slider.h"
#include "runtime/ui/text.h"

namespace vt {

void PauseMenu::Describe(Schema<PauseMenu>& schema) {
  using Self = PauseMenu;
  schema.Field<&Self::systemTimeText>("systemTimeText").Field<&Self::batteryChargeText>("batteryChargeText");
  schema.Field<&Self::cameraDistanceSlider>("cameraDistanceSlider");
  schema.Method<&Self::ShowWindow>("ShowWindow").Method<&Self::HideWindow>("HideWindow");
  schema.Method<&Self::SetCameraDistance>("SetCameraDistance")
      .Method<&Self::ClickToMainMenu>("ClickToMainMenu");
  schema.Method<&Self::ClickConfirmToMainMenu>("ClickConfirmToMainMenu");
  schema.Method<&Self::SwitchEnemies>("SwitchEnemies").Method<&Self::KillEnemies>("KillEnemies");
  schema.Method<&Self::SwitchMiniMapCamera>("SwitchMiniMapCamera");
}

void PauseMenu::ShowWindow() {
  // The slider takes the stored zoom at each opening, so it agrees with what SetCameraDistance
  // last saved; before any save it takes the default.
  cameraDistanceSlider->SetValueSilently(
      Preferences::GetFloat(GameCamera::kZoomSetting, GameCamera::kDefaultZoom));
  UpdateDeviceStatus();
  Get<OpacityGroup>()->opacity = 0;
  Open("ShowPauseMenu");
}

void PauseMenu::HideWindow() {
  // Hidden along with the window, so that the next visit does not begin with the question still on
  // screen.
  At("ConfirmPanel").Hide();
  Close();
}

void PauseMenu::OnFrame() {
  UpdateDeviceStatus();
  if (EscapePressed()) HideWindow();
}

void PauseMenu::UpdateDeviceStatus() {
  const std::tm now = Device::LocalTime();
  // Minutes are padded to two digits and hours are not, so five past nine reads 9:05.
  systemTimeText->text = fmt::format("{}:{:02}", now.tm_hour, now.tm_min);

  const std::optional<float> battery = Device::BatteryLevel();
  // Without a battery level the text's parent is hidden and the text is left as it was. A level of
  // 0.5 reads 50%.
  batteryChargeText->object().parent()->SetActive(battery.has_value());
  if (battery) batteryChargeText->text = fmt::format("{:.0f}%", *battery * 100);
}

// The zoom applies at once, and the stored value keeps it for later.
void PauseMenu::SetCameraDistance(float value) {
  GameCamera::Instance()->SetCameraZoom(value);
  Preferences::SetFloat(GameCamera::kZoomSetting, value);
}

void PauseMenu::ClickToMainMenu() { At("ConfirmPanel").Show(); }

void PauseMenu::ClickConfirmToMainMenu() {
  AudioEngine::Instance()->StopMusic(true);
  // Closing sets the time scale back to 1, so the scene load does not start with game time
  // stopped.
  HideWindow();
  // The game is kept first, for a menu that cannot be made.
  GameUI::Instance()->loadingPanel->StartLoadScene(std::string(LoadingPanel::kMenuScene),
                                                   LoadingPanel::kIntoMenu);
  Provider::Instance()->object().Destroy();
}

// Switches the enemies' common parent, which hides them without killing them.
void PauseMenu::SwitchEnemies(bool show) { LevelEngine::Instance()->enemiesParent->SetActive(show); }

void PauseMenu::KillEnemies() {
  for (const Ref<Enemy> enemy : LevelEngine::Instance()->enemiesParent->AllInChildren<Enemy>())
    enemy->Death();
}

void PauseMenu::SwitchMiniMapCamera(bool value) {
  MiniMapCamera& camera = *MiniMapCamera::Instance();
  // The camera component and its object's first child are switched together, while the object
  // itself stays active.
  camera.SetEnabled(value);
  camera.object().Child(0).SetActive(value);
}

}  // namespace vt
