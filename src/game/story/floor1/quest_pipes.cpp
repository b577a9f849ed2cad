/*
 * Lets the hero fit a valve to the pipes and turn it to shut off two steam traps. PrepareObject
 * finds the traps and the cutscene camera, on which the later steps rely. ClickOnItem fits the
 * valve and brings up the pull button, and that button starts ShutOffSteam, which spends the item,
 * shows the steam stopping through the other camera and returns to the hero.
 */
#include "game/story/floor1/quest_pipes.h"

#include "game/interface/hud/game_ui.h"
#include "game/state/audio_engine.h"
#include "game/world/behaviours/fade_black.h"
#include "game/world/floor/level_engine.h"
#include "game/world/props/trap_pipe_steam.h"
#include "runtime/animation/clip_player.h"
#include "runtime/render/camera.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr int kFirstTrapId = 4263;
constexpr int kSecondTrapId = 5330;

constexpr float kFadeOutSpeed = 1.5f;
constexpr float kFadeInSpeed = 2;
constexpr float kTimeToFit = 0.5f;
constexpr float kTimeOfHalfTurn = 0.5f;
constexpr float kValveFadeTime = 1;
constexpr float kTimeWithSteam = 1.7f;
constexpr float kTimeWithoutSteam = 1.5f;

Ref<TrapPipeSteam> FindTrap(const LevelEngine& level, int objectId) {
  const Ref<Object> placed = level.FindObject(objectId);
  // Fails with the id when the trap is not there, rather than later in the cutscene.
  if (!placed) Fail("the floor has no steam trap {}", objectId);
  return placed->At<TrapPipeSteam>(".");
}

void FadeOut() { GameUI::Instance()->fadeBlack->InBlack(kFadeOutSpeed, true, 0); }

void FadeIn() { GameUI::Instance()->fadeBlack->FromBlack(kFadeInSpeed, true, 0); }

}  // namespace

void QuestPipes::Describe(Schema<QuestPipes>& schema) {
  using T = QuestPipes;
  schema.Base<ItemMachine>().Field<&T::valveTurnProcess>("valveTurnProcess");
  schema.Method<&T::ClickOnItem>("ClickOnItem").Method<&T::ClickPullTheValve>("ClickPullTheValve");
}

void QuestPipes::PrepareObject() {
  const LevelEngine& level = *object().GetInParents<LevelEngine>();
  cameraForCutscene = level.At("SPECIAL/CameraStemPipeDisableCutscene");
  trapPipe1 = FindTrap(level, kFirstTrapId);
  trapPipe2 = FindTrap(level, kSecondTrapId);
}

void QuestPipes::OnInteract() {
  if (RefuseWhileAttacked()) return;
  CheckHaveNeededItem();
  OpenView(object());
  ui->Show();
}

void QuestPipes::OnEndInteract() {
  ui->Hide();
  CloseView();
}

void QuestPipes::SetUsed() {
  ItemMachine::SetUsed();
  // ShutOffSteam goes past this override, so no turn has been played here and the valve has to be
  // shown directly.
  At("QuestPipes/valve").Show();
}

void QuestPipes::ClickOnItem() {
  if (HeroHasItem()) FitValve();
}

Routine QuestPipes::FitValve() {
  InsertItem("QuestPipes_InsertValve");
  co_await Seconds(kTimeToFit);
  // The button waits half a second for the insert clip, so the valve cannot be pulled before then.
  ui->At("ButtonPull").Show();
}

// The waits add up to 6.2 seconds: marked as used at 0.5, the camera switched at 2, the steam off
// at 3.7 and the hero's view back at 6.2.
Routine QuestPipes::ShutOffSteam() {
  ui->Hide();
  Get<ClipPlayer>()->Play("QuestPipes_PullValve");
  SpendItem();
  AudioEngine::Instance()->PlaySound(valveTurnProcess);
  co_await Seconds(kTimeOfHalfTurn);
  StoryMachine::SetUsed();  // NOLINT(bugprone-parent-virtual-call): the volume stays on during the cutscene.
  co_await Seconds(kTimeOfHalfTurn);
  FadeOut();
  co_await Seconds(kValveFadeTime);

  const Ref<Camera> watcher = cameraForCutscene->Child(0).Get<Camera>();
  // The cameras change after the wait for the fade, so that the cut is hidden by the black screen.
  // The way back below does the same.
  watcher->SetEnabled(true);
  cameraParent->Hide();
  FadeIn();
  co_await Seconds(kTimeWithSteam);
  trapPipe1->SetWorkType(TrapPipeSteam::WorkType::Off);
  trapPipe2->SetWorkType(TrapPipeSteam::WorkType::Off);
  co_await Seconds(kTimeWithoutSteam);
  FadeOut();
  co_await Seconds(kValveFadeTime);

  watcher->SetEnabled(false);
  OnEndInteract();
  FadeIn();
  LevelEngine::Instance()->SwitchLevelLayer("SteamPipe_Work", false);
  LevelEngine::Instance()->SwitchLevelLayer("SteamPipe_Disable", true);
}

}  // namespace vt
