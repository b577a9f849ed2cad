#pragma once

#include "game/kit/required_singleton.h"
#include "runtime/scene/component.h"

namespace vt {

class Image;

/// The controls and the clock of the scene at the wall. Its second child is the page that explains them.
class QteWallUI : public RequiredSingleton<QteWallUI> {
public:
  static void Describe(Schema<QteWallUI>& schema);

  /// Pauses the game until the page is closed, which starts the clock.
  void ShowTutorial();
  void HideTutorial();

  /// With the pistol, or else with the psi shot that ends the scene.
  void ClickAttack(bool withPistol);
  void SwitchToPsiAttackButton();

  bool clockRuns() const { return _qteProcess; }

  Ref<Object> pistolAttackButton;
  Ref<Image> pistolCooldownImage;
  Ref<Object> psiAttackButton;
  Ref<Image> timeLeftImage;
  Ref<Image> hitsLeftImage;  ///< One segment for each hit that the monster takes.

private:
  void OnFrame() override;

  void StopClock();
  void ShowGauges();

  float _qteSceneLifetime = 18;  ///< The seconds that are left.
  float _timeLimit = 0;
  bool _qteProcess = false;
  float _pistolCooldown = 0;
};

}  // namespace vt
