#pragma once

#include "game/interface/windows/game_window.h"

namespace vt {

class Slider;
class Text;

/// The pause window: the way to the other menus, the camera's distance, a clock, and switches for testers.
class PauseMenu : public GameWindow {
public:
  static void Describe(Schema<PauseMenu>& schema);

  void ShowWindow();
  void HideWindow();
  void SetCameraDistance(float value);

  /// Asks whether the player means it.
  void ClickToMainMenu();
  /// Ends the current game.
  void ClickConfirmToMainMenu();

  void SwitchEnemies(bool show);
  void KillEnemies();
  void SwitchMiniMapCamera(bool value);

  Ref<Text> systemTimeText;
  Ref<Text> batteryChargeText;  ///< Its parent is hidden on a device without a battery.
  Ref<Slider> cameraDistanceSlider;

private:
  void OnFrame() override;

  void UpdateDeviceStatus();
};

}  // namespace vt
