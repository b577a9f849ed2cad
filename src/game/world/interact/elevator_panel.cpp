/*
 * Runs the elevator ride: it finds out which floor this scene is, opens the panel's close-up, and
 * turns a key press into a saved game and a scene load. OnStart sets _currFloor, which
 * ClickButtonSelectFloor needs to tell a ride from a press on the present floor. A press then
 * passes the top floor lock and the companion check before LeaveFor saves and starts loading. An
 * advert and the ride report follow only when LeaveFor succeeds.
 */
#include "game/world/interact/elevator_panel.h"

#include "game/interface/hud/game_ui.h"
#include "game/interface/menu/loading_panel.h"
#include "game/interface/tutorial/tutorial_ui.h"
#include "game/kit/ads/ads_manager.h"
#include "game/kit/analytics/collect_analytics.h"
#include "game/state/audio_engine.h"
#include "game/state/global_vars.h"
#include "game/state/provider.h"
#include "game/state/quests_bd.h"
#include "game/state/saves/load_game_module.h"
#include "game/state/saves/save_game_module.h"
#include "game/world/floor/level_engine.h"
#include "game/world/interact/close_up.h"
#include "runtime/animation/clip_player.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scenes.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

constexpr CloseUp kElevatorView{.turnsHero = false};
constexpr int kTopFloor = 2;
constexpr std::string_view kTopFloorVariable = "unlocked_2_floor";

std::string SceneOf(int floor) { return fmt::format("Floor{}", floor); }

bool TopFloorIsUnlocked() {
  GlobalVars& story = *GlobalVars::Instance();
  // A variable that was never set counts as locked, just like one set to 0.
  return story.ExistVar(kTopFloorVariable) && story.GetIntValue(kTopFloorVariable) != 0;
}

bool CompanionIsWaiting() {
  const LevelQuest* quest = QuestsBD::Instance()->FindQuest("kesh_help");
  return quest && quest->IsUnderWay();
}

}  // namespace

void ElevatorPanel::Describe(Schema<ElevatorPanel>& schema) {
  using T = ElevatorPanel;
  schema.Base<InteractObject>().Field<&T::camera>("camera").Field<&T::ui>("ui");
  schema.Field<&T::_currFloor>("_currFloor").Method<&T::ClickButtonCancel>("ClickButtonCancel");
  schema.Method<&T::ClickButtonSelectFloor>("ClickButtonSelectFloor");
}

void ElevatorPanel::OnStart() {
  if (LevelEngine::InEditor()) return;
  for (int floor = 0; floor <= kTopFloor; ++floor) {
    // Scene names come from SceneOf, so "Floor2" gives 2. In a scene with another name _currFloor
    // stays -1 and matches no key from 0 up.
    if (Scenes::Get().activeName() != SceneOf(floor)) continue;
    _currFloor = floor;
    ui->At<Text>("_floorText").text = std::to_string(floor);
  }
}

void ElevatorPanel::OnInteract() {
  kElevatorView.Open(object(), *camera);
  ui->Show();
  ui->At("Tutorial").SetActive(!LoadGameModule::Instance()->HasSaveFileForTargetLevel(SceneOf(1)));
}

void ElevatorPanel::OnEndInteract() {
  ui->Hide();
  kElevatorView.Close(*camera);
}

void ElevatorPanel::ClickButtonSelectFloor(int floor) {
  if (floor == _currFloor) return OnEndInteract();
  At<ClipPlayer>(fmt::format("button{}", floor)).Play();
  // Checked after the key's clip has played, so a locked floor still answers the press, but the
  // panel stays open.
  if (floor == kTopFloor && !TopFloorIsUnlocked()) return;
  if (CompanionIsWaiting()) {
    OnEndInteract();
    return TutorialUI::Instance()->ShowKeshHelpWarning();
  }
  if (!LeaveFor(floor)) return;
  if (Provider::Instance()->CanShowInterstitial()) AdsManager::ShowInterstitial();
  ReportRide(true);
}

bool ElevatorPanel::LeaveFor(int floor) {
  // The save comes first: if it fails, the music plays on and no scene is loaded.
  if (!SaveGameModule::Instance()->SaveGameInCache()) return false;
  AudioEngine::Instance()->StopMusic(true);
  AudioEngine::Instance()->PlaySound("Click8");
  GameUI::Instance()->loadingPanel->StartLoadScene(SceneOf(floor), LoadingPanel::kIntoGame);
  return true;
}

void ElevatorPanel::ReportRide(bool keshHelped) {
  CollectAnalytics::LogProgress("Floor0_Progress", "click_button_on_elevator", "floor0_step9",
                                {{"kesh_helped", fmt::format("{}", keshHelped)}});
}

}  // namespace vt
