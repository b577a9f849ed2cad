#pragma once

#include <string>

#include "runtime/scene/component.h"

namespace vt {

/// What the current game knows outside any one floor. Its object, with the stores on it, survives scene
/// changes.
class Provider : public Singleton<Provider> {
public:
  enum class GameDifficult { Easy, Medium, Hard, Epic };

  static void Describe(Schema<Provider>& schema);

  bool CanShowInterstitial() const { return !blockInterstitial; }

  float gameTime = 0;  ///< Real seconds, so it runs on while a window pauses the game.
  GameDifficult gameDifficult = GameDifficult::Easy;
  bool blockInterstitial = false;

  // The badges on the tabs of the upgrades window.
  bool newItemMarker = false;
  bool newWeaponMarker = false;
  bool newPsiMarker = false;
  bool newBuildingMarker = false;

  // How many more supplies of each kind an advert can buy.
  int adRewardHpLeft = 20;
  int adRewardMpLeft = 15;
  int adRewardArmorLeft = 15;
  int adRewardPistolLeft = 20;
  int adRewardShotgunLeft = 15;
  int adRewardAutomatLeft = 15;
  int adRewardPlasmerLeft = 8;
  int adRewardRocketLauncherLeft = 5;
  int adRewardQuasarLeft = 5;

  std::string _loadGameScene;  ///< The scene named by the slot that was loaded last.

private:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace vt
