/*
 * Takes the generator from the first look to its running state. Interacting opens a close-up on
 * the lever with its two buttons, and the pull button starts a timed routine that plays the clips,
 * turns the machine on, closes the view and adds the quest step last. The flag `_pulled` bars a
 * second pull from the click on, while `_alreadyUsed` follows at the end of the routine. SetUsed
 * brings about the running state at once, without those waits.
 */
#include "game/story/floor1/power_generator.h"

#include "game/state/audio_engine.h"
#include "game/state/quests_bd.h"
#include "game/world/behaviours/decorations.h"
#include "runtime/animation/clip_player.h"
#include "runtime/render/mesh_view.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr std::string_view kPointer = "TutorialPoint_Finger";
constexpr Vec3 kMapMarkAngles{-90, 0, -180};
constexpr Color kRunningColor{0, 1, 0, 1};

constexpr float kTimeOfPull = 0.8f;
constexpr float kTimeToStart = 0.3f;
constexpr float kTimeToWatch = 1.8f;
constexpr float kTimeToReport = 0.3f;

}  // namespace

void PowerGenerator::Describe(Schema<PowerGenerator>& schema) {
  using T = PowerGenerator;
  schema.Base<StoryMachine>().Field<&T::lever>("lever").Field<&T::pullAudio>("pullAudio");
  schema.Method<&T::ClickPullTheLever>("ClickPullTheLever");
}

void PowerGenerator::PrepareObject() {
  At(kPointer).Show();
  At("MiniMapPoint").SetEuler(kMapMarkAngles);
}

void PowerGenerator::OnInteract() {
  if (_pulled || RefuseWhileAttacked()) return;
  OpenView(*lever);
  ShowButtons(true);
  At(kPointer).Hide();
}

void PowerGenerator::OnEndInteract() {
  CloseView();
  ShowButtons(false);
}

void PowerGenerator::ClickPullTheLever() {
  ShowButtons(false);
  // std::exchange sets the flag and returns its old value: the first click gets false and starts
  // the routine, a second gets true and does not.
  if (!std::exchange(_pulled, true)) PullLever();
}

Routine PowerGenerator::PullLever() {
  lever->Get<ClipPlayer>()->Play();
  AudioEngine::Instance()->PlaySound(pullAudio);
  co_await Seconds(kTimeOfPull);
  ui->Get<ClipPlayer>()->Play("PowerGeneratorSwitchMonitorText");
  co_await Seconds(kTimeToStart);
  ShowRunning();
  co_await Seconds(kTimeToWatch);
  // By now 0.8 + 0.3 + 1.8 = 2.9 seconds have passed since the pull. The quest step follows at
  // 3.2, when the view is already closed.
  OnEndInteract();
  co_await Seconds(kTimeToReport);
  QuestsBD::Instance()->AddQuestProgress("backup_power", 1);
  _alreadyUsed = true;
}

void PowerGenerator::SetUsed() {
  StoryMachine::SetUsed();
  // PullLever has not run on this path, so without the flag OffersButton would still offer the
  // machine.
  _pulled = true;
  ui->At("Disable").Hide();
  ui->At("Enable").Show();
  ShowRunning();
  At(kPointer).Hide();
}

void PowerGenerator::ShowButtons(bool shown) {
  ui->At("ButtonCancel").SetActive(shown);
  ui->At("ButtonPull").SetActive(shown);
}

void PowerGenerator::ShowRunning() {
  lever->At<MeshView>("Lamp").color = kRunningColor;
  At<MeshView>("model/Lamp").color = kRunningColor;
  At<AutoRotateObject>("model/Screw").SetEnabled(true);
  At("model/Running").Show();
  mapQuestElement->Hide();
}

}  // namespace vt
