/*
 * Runs the clock, the pistol cooldown and the gauges of the wall scene, and passes clicks on to
 * QteWall as shots. ShowTutorial pauses the game, and HideTutorial resumes it and sets
 * `_qteProcess`, without which clicks and frames are ignored. The clock stops either with the psi
 * shot or when the time is up, which counts as a defeat.
 */
#include "game/story/floor1/qte_wall_ui.h"

#include "game/story/floor1/floor1.h"
#include "game/story/floor1/qte_wall.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/image.h"

namespace vt {
namespace {

constexpr int kTutorialPage = 1;
constexpr float kPistolCooldown = 0.3f;

QteWall& Wall() { return *Floor1::Instance()->qteWall; }

}  // namespace

void QteWallUI::Describe(Schema<QteWallUI>& schema) {
  using T = QteWallUI;
  schema.Field<&T::_qteSceneLifetime>("_qteSceneLifetime").Field<&T::_qteProcess>("_qteProcess");
  schema.Field<&T::pistolAttackButton>("pistolAttackButton").Field<&T::psiAttackButton>("psiAttackButton");
  schema.Field<&T::pistolCooldownImage>("pistolCooldownImage");
  schema.Field<&T::timeLeftImage>("timeLeftImage").Field<&T::hitsLeftImage>("hitsLeftImage");
  schema.Method<&T::HideTutorial>("HideTutorial").Method<&T::ClickAttack>("ClickAttack");
}

void QteWallUI::ShowTutorial() {
  object().Child(kTutorialPage).Show();
  Time::SetScale(0);
  object().Show();
}

void QteWallUI::HideTutorial() {
  object().Child(kTutorialPage).Hide();
  Time::SetScale(1);
  pistolAttackButton->Show();
  _qteProcess = true;

  // The lifetime field itself counts down, so its starting value is kept to measure against. With
  // 18 seconds at the start and 13.5 left, the gauge shows 0.75.
  _timeLimit = _qteSceneLifetime;
  hitsLeftImage->segments = static_cast<int>(Wall().enemyHp);
  timeLeftImage->At("..").Show();
  ShowGauges();
}

void QteWallUI::ClickAttack(bool withPistol) {
  if (!_qteProcess) return;
  if (!withPistol) {
    Wall().PlayerPsiShoot();
    // Stopping the clock here keeps a defeat from cutting into the psi clip.
    StopClock();
  } else if (_pistolCooldown <= 0) {
    Wall().PlayerPistolShoot();
    _pistolCooldown = kPistolCooldown;
  }
}

void QteWallUI::SwitchToPsiAttackButton() {
  pistolAttackButton->Hide();
  psiAttackButton->Show();
}

void QteWallUI::OnFrame() {
  if (!_qteProcess) return;
  if (_pistolCooldown > 0) _pistolCooldown -= Time::Delta();
  if (_qteSceneLifetime > 0) {
    _qteSceneLifetime -= Time::Delta();
    ShowGauges();
  } else {
    // This clears `_qteProcess`, so the defeat is reported once and not again on the next frame.
    StopClock();
    Wall().EndQteSceneLose();
  }
}

void QteWallUI::StopClock() {
  _qteProcess = false;
  pistolAttackButton->Hide();
  psiAttackButton->Hide();
  timeLeftImage->At("..").Hide();
}

void QteWallUI::ShowGauges() {
  // The last step of a countdown can overshoot zero, and max keeps the fill from going negative.
  pistolCooldownImage->fill = std::max(_pistolCooldown / kPistolCooldown, 0.0f);
  timeLeftImage->fill = std::max(_qteSceneLifetime / _timeLimit, 0.0f);
  hitsLeftImage->fill = Wall().enemyHp / static_cast<float>(hitsLeftImage->segments);
}

}  // namespace vt
