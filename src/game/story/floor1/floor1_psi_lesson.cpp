// The beats in which Teodor has the hero break a pane of glass with his mind.

#include "game/interface/hud/game_ui.h"
#include "game/interface/tutorial/tutorial_ui.h"
#include "game/state/audio_engine.h"
#include "game/story/floor1/floor1.h"
#include "game/story/floor1/psi_tutorial_glass_obj.h"
#include "game/world/cameras/game_camera.h"
#include "game/world/npc/npc.h"
#include "game/world/player/perks/psi.h"
#include "game/world/player/player_attack_controller.h"
#include "game/world/player/weapons/weapon.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

// Branches 0, 1 and 2 of this dialogue carry the lesson up to the cast. The talk after the glass
// breaks is a dialogue of its own.
constexpr std::string_view kLesson = "teodor_psi_tutorial";
// Picks both the power and its child in the selector panel, so the two must share one order.
constexpr int kFirstPower = 0;

// The three waits add up: the glass breaks 0.4 seconds after the cast begins, and the talk follows
// at 0.6.
constexpr float kTimeToCast = 0.1f;
// Nothing tests the bolt for a hit. It is removed and the glass broken when this time is up, so it
// has to suit the bolt's speed and the distance to the pane.
constexpr float kTimeOfFlight = 0.3f;
constexpr float kLessonTalkDelay = 0.2f;

}  // namespace

void Floor1::BeginPsiTutorial() { StartHubDialogue(kLesson, 0); }

void Floor1::MovePsiTutorial(std::string_view step) {
  TakeControls();
  if (step == "0") {
    // Teodor's arrival starts the talk here, so the hero's walk has no callback and leaves him
    // locked. In the next step the talk hangs on the hero's walk instead.
    WalkHero("PlayerPsiTutorialPath1", {}, false);
    Run(*teodorHalvik, "TeodorPsiTutorialPath1", Direction::Forward, [] { StartHubDialogue(kLesson, 1); });
  } else if (step == "1") {
    WalkHero("PlayerPsiTutorialPath2", [] { StartHubDialogue(kLesson, 2); });
    Run(*teodorHalvik, "TeodorPsiTutorialPath2");
  } else if (step == "2") {
    Run(*teodorHalvik, "TeodorPsiTutorialPathEnd");
    ReportProgress("end_psi_tutorial", "floor1_step5");
  }
}

void Floor1::ShowPsiTutorialAttackButton() {
  Psi& power = *PlayerAttackController::Instance()->GetPsi(kFirstPower);
  // Allowed before it is equipped, as the hero may not have had this power until now.
  power.canEquip = true;
  power.EquipPsi();
  GameUI& hud = *GameUI::Instance();
  hud.psiSelectorPanel->Child(kFirstPower).Show();
  hud.buttonPsi->Show();
  TakeControls();
  TutorialUI::Instance()->tutorialPsiPanel->Show();
}

Routine Floor1::PsiTutorialAttackProcess() {
  TutorialUI::Instance()->tutorialPsiPanel->Hide();
  co_await Seconds(kTimeToCast);

  const Ref<PsiTutorialGlassObj> glass = psiTutorialGlassObj->Get<PsiTutorialGlassObj>();
  const PlayerAttackController& arms = *PlayerAttackController::Instance();
  const Ref<Psi> power = arms.GetPsi(kFirstPower);
  // The bolt leaves from the muzzle of the weapon in hand, or from the power's own object when the
  // hero holds none.
  const Vec3 hand = (arms.currentWeapon ? *arms.currentWeapon->shootPoint : power->object()).position();
  const Ref<Object> bolt = Instantiate(*glass->psiTutorialProjectilObj, hand,
                                       LookRotation(psiTutorialGlassObj->position() - hand));
  bolt->Show();
  AudioEngine::Instance()->PlaySound3D(power->useSound, power->object().position(), true);
  co_await Seconds(kTimeOfFlight);

  bolt->Destroy();
  // The effect is reached through the glass, so it is copied before DestroyObject takes the glass
  // away.
  Instantiate(*glass->destroyFx, glass->destroyFx->position(), glass->destroyFx->rotation()).Show();
  glass->DestroyObject();
  GameCamera::Instance()->PlayCameraShakeHard();
  co_await Seconds(kLessonTalkDelay);

  StartHubDialogue("teodor_psi_tutorial_2", 0);
}

}  // namespace vt
