// The beats that play among the survivors, from the call at their door to the fuelling of the rocket.

#include "game/interface/hud/game_ui.h"
#include "game/kit/localisation/qolt_localizator.h"
#include "game/state/audio_engine.h"
#include "game/state/global_vars.h"
#include "game/story/floor1/floor1.h"
#include "game/story/floor1/floor1_tutorial_arrows.h"
#include "game/story/floor1/rescue_door_monitor.h"
#include "game/story/story.h"
#include "game/world/floor/level_engine.h"
#include "game/world/items/game_item.h"
#include "game/world/npc/npc.h"
#include "game/world/player/player.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr int kPowerIsBackText = 174;
// Keeps the text up a little longer than the voice: a line of 3 seconds is shown for 3.2.
constexpr float kSubtitlesLinger = 0.2f;

}  // namespace

void Floor1::TutorialArrowsToHubShow() { floor1TutorialArrows->ArrowsFromElevatorToHubSetActive(true); }

void Floor1::OpenRescueDoor() {
  GameUI::Instance()->HideUI(false);
  rescueDoorMonitor->CallOpen();
  // Puts out the trail that TutorialArrowsToHubShow lit, as the hero has reached the door it leads
  // to.
  floor1TutorialArrows->ArrowsFromElevatorToHubSetActive(false);
}

// Just the hero's walk carries the callback, so the talk begins when he arrives, even if Vessa or
// Teodor is still on the way. Callers take the controls first, since this does not.
void Floor1::GatherInHub(std::string_view heroPath, Then then) {
  Run(*vessaMorrick, "VessaPath1");
  Run(*teodorHalvik, "TeodorPath1");
  WalkHero(heroPath, std::move(then));
}

void Floor1::MoveInCenterRescueZone(std::string_view meeting) {
  TakeControls();
  // The callback holds a bare pointer to the floor, which must outlive the walk.
  if (meeting == "first") GatherInHub("PlayerInCenterRescueZone", [this] { FirstMeetAnotherPeople(); });
}

void Floor1::FirstMeetAnotherPeople() {
  // Branch 0 is the talk with Kesh alive, branch 1 the one without.
  StartHubDialogue("first_dialogue_with_people", KeshIsLive() ? 0 : 1);
  ReportProgress("first_meet_people", "floor1_step0", true);
}

void Floor1::EndFirstMeetDialogue() {
  LevelQuest& arrival = Story::Quest("to_rescue_zone");
  LevelQuest& power = Story::Quest("backup_power");
  // Asked before the quests change, so that nothing set off by completing or accepting them can
  // sway the answer.
  const bool keshIsLive = KeshIsLive();

  arrival.SetQuestCompleted();
  power.AcceptQuest();
  blueCard->DropAtHero();
  Run(*vessaMorrick, "VessaPath1", Direction::Backward);
  Run(*teodorHalvik, "TeodorPath1", Direction::Backward);
  // With Kesh alive, Marek walks off and is hidden at the end of his path. Otherwise he stays in
  // the hub and gets a quest marker.
  if (keshIsLive)
    Run(*marekBrennik, "MarekPath1", Direction::Forward, [this] { marekBrennik->SetVisible(false); });
  else
    marekBrennik->SetActiveQuestMarker(true);
  floor1TutorialArrows->ArrowsFromHubToFirstMonitorSetActive(true);
}

void Floor1::TutorialArrowsChapter1FromHubHide() {
  floor1TutorialArrows->ArrowsFromHubToFirstMonitorSetActive(false);
}

void Floor1::BackupPowerEnabled() {
  GlobalVars::Instance()->SetVarValue("backup_power_work", 1);
  LevelEngine& level = *LevelEngine::Instance();
  // The two layers show the same station without and with power, so they are switched as a pair.
  level.SwitchLevelLayer("StationPowerDisable", false);
  level.SwitchLevelLayer("StationPowerEnable", true);
  // Ends the "Warning Red" that OnStart sets on a first visit.
  level.ChangeLevelAmbience("Base Color", false);
  Player::Instance()->SwitchFlashlight(false);
  StartHubDialogue("after_enable_backup_power", 0);
  AudioEngine::Instance()->StopMusic(false);
}

void Floor1::PlayBackupPowerEnableSystemVoice() {
  AudioEngine& audio = *AudioEngine::Instance();
  const Sound line = audio.voicesContent->At<AudioVoice>("BackPowerEnable").GetLocalizationClip();
  audio.PlayVoice(line);
  GameUI::Instance()->ShowSubtitles(Localise(kPowerIsBackText), line.Length() + kSubtitlesLinger);
  audio.PlayMusic(audio.musicBD->GetClip("WhiteHope"), false, true, 1);
}

void Floor1::MeetAfterPowerEnable(std::string_view moveFrom) {
  // HubDialogue2Complete moves the story past this step, so a later passage through the door or by
  // teleport does not replay the meeting. The test stands before TakeControls, so that a refused
  // call leaves the hero free.
  if (Story::CurrentStep() != Story::Step::Arrived) return;
  TakeControls();
  GatherInHub(moveFrom == "door" ? "PlayerInCenterRescueZone" : "PlayerInCenterRescueZoneFromPortal",
              [] { StartHubDialogue("hub_dialogue_2", 0); });
}

void Floor1::HubDialogue2Complete() {
  // From here on MeetAfterPowerEnable returns at once.
  Story::SetStep(Story::Step::PowerRestored);
  greenCard->DropAtHero();
  // Vessa goes back the way she came, while Teodor goes on along a second path of his own.
  Run(*vessaMorrick, "VessaPath1", Direction::Backward);
  Run(*teodorHalvik, "TeodorPath2");
  // Both markers stay on until RocketFuelLaunched clears them.
  vessaMorrick->SetActiveQuestMarker(true);
  teodorHalvik->SetActiveQuestMarker(true);
  LevelEngine::Instance()->SwitchLevelLayer("QuestItems_Step2", true);
  ReportProgress("meet_after_power_enable", "floor1_step4");
}

void Floor1::PickupBurner() { StartHubDialogue("pickup_burner", 0); }

void Floor1::RocketFuelLaunched() {
  // Read before the step changes, so that the answer is the one that held when the fuel was
  // launched.
  const bool keshIsLive = KeshIsLive();
  Story::SetStep(Story::Step::RocketFuelled);
  vessaMorrick->SetActiveQuestMarker(false);
  teodorHalvik->SetActiveQuestMarker(false);
  // With Kesh alive, Marek was already hidden at the end of "MarekPath1". This call matters for
  // the other case, in which he stayed in the hub.
  marekBrennik->SetVisible(false);
  if (keshIsLive) keshBrennik->SetVisible(true);
}

}  // namespace vt
