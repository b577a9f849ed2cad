/*
 * Steps through the story of the rescue zone by sending level events or calling the floor's
 * script, letting time pass and reading what was said. Heard() gives a dialogue's ident and a
 * number, or an empty string when nobody spoke. Quest statuses, the story step and the cards in
 * the bag decide which beat follows, so the tests set these first and check them afterwards. The
 * last two tests cover absent data and the full table of survivors' answers.
 */
#include "game/interface/tutorial/tutorial_ui.h"
#include "game/state/bag.h"
#include "game/story/floor1/floor1_test.h"
#include "game/story/floor1/floor1_tutorial_arrows.h"
#include "game/story/floor1/psi_tutorial_glass_obj.h"
#include "game/story/floor1/rescue_door_monitor.h"
#include "game/world/interact/door.h"
#include "game/world/player/player_attack_controller.h"

namespace vt {
namespace {

using testing::HasSubstr;

class Floor1Beats : public Floor1Test {
protected:
  // Started as a member, so the floor is running before a test body begins.
  Floor1& script = Start();
};

TEST_F(Floor1Beats, TheDoorOpensOnlyWhenTheCallHasBeenAnswered) {
  RescueDoorMonitor& terminal = *script.rescueDoorMonitor;
  // Shown first, so the later check can tell that opening the door hides them.
  script.TutorialArrowsToHubShow();
  terminal.OnInteract();
  terminal.ClickButtonCall();
  // Nothing is heard at 1.4 seconds and the line is there at 1.6. The call alone leaves the door
  // shut: it takes the OpenRescueDoor event, which stands for the end of the talk.
  Pass(1.4f);
  EXPECT_EQ(Heard(), "");
  Pass(0.2f);
  EXPECT_EQ(Heard(), "rescue_monitor 0");
  EXPECT_FALSE(terminal.door->DoorIsOpened());

  LevelEngine::SendEvent("OpenRescueDoor");
  Pass(1.1f);
  EXPECT_TRUE(terminal.door->DoorIsOpened());
  EXPECT_FALSE(script.floor1TutorialArrows->fromElevatorToHub->active());
  // Once the door is open, using the terminal must neither switch to its camera nor lock the
  // player.
  terminal.OnInteract();
  EXPECT_FALSE(terminal.monitorCamera->active() || Locked());
}

TEST_F(Floor1Beats, MarekFetchesKeshWhoLives) {
  LevelEngine::SendEvent("MoveInCenterRescueZone", "first");
  Pass(3);
  EXPECT_EQ(Heard(), "first_dialogue_with_people 0");
  // Called by hand in place of reading the dialogue to its end. It closes one quest, opens the
  // next, hands over the blue card and sends Marek away.
  script.EndFirstMeetDialogue();
  Pass(3);
  EXPECT_EQ(Story::StatusOf("to_rescue_zone"), Status::Completed);
  EXPECT_EQ(Story::StatusOf("backup_power"), Status::Accepted);
  EXPECT_EQ(Bag::Instance()->blueCard, 1);
  EXPECT_FALSE(script.marekBrennik->object().active());
  script.RocketFuelLaunched();
  EXPECT_TRUE(script.keshBrennik->object().active());
}

TEST_F(Floor1Beats, MarekStaysWhenKeshIsDead) {
  // The failed quest selects variant 1 of the same dialogue. Marek then keeps his quest marker and
  // stays, until the rocket fuel launch removes him without bringing Kesh.
  Set("kesh_help", Status::Failed);
  script.FirstMeetAnotherPeople();
  EXPECT_EQ(Heard(), "first_dialogue_with_people 1");
  script.EndFirstMeetDialogue();
  Pass(3);
  EXPECT_TRUE(script.marekBrennik->questMarker->activeInScene());
  script.RocketFuelLaunched();
  EXPECT_FALSE(script.keshBrennik->object().active() || script.marekBrennik->object().active());
}

TEST_F(Floor1Beats, TheSecondMeetingHappensOnce) {
  script.MeetAfterPowerEnable("portal");
  Pass(3);
  EXPECT_THAT(Hero().object().position(), IsNear(Vec3(0, 0, -2), 0.4f));
  EXPECT_EQ(Heard(), "hub_dialogue_2 0");
  script.HubDialogue2Complete();
  // The other way in is tried after the meeting is complete. It must not lock the player at once,
  // nor speak three seconds later, nor give a second green card.
  script.MeetAfterPowerEnable("door");
  EXPECT_FALSE(Locked());
  Pass(3);
  EXPECT_EQ(Heard(), "");
  EXPECT_EQ(Bag::Instance()->greenCard, 1);
}

TEST_F(Floor1Beats, TheLessonGivesThePowerAndBreaksTheGlass) {
  LevelEngine::SendEvent("MovePsiTutorial", "0");
  Pass(1.5f);
  // Checked midway, while the player is held but the talk has not begun.
  EXPECT_TRUE(Locked()) << "he waits for Teodor";
  Pass(3);
  EXPECT_EQ(Heard(), "teodor_psi_tutorial 1");
  LevelEngine::SendEvent("MovePsiTutorial", "1");
  Pass(3);
  EXPECT_EQ(Heard(), "teodor_psi_tutorial 2");
  script.ShowPsiTutorialAttackButton();
  // The button is given half a second to appear before the key is pressed. That one attack must
  // leave a power selected, break the glass and start the follow-up dialogue.
  Pass(0.5f);
  Press(Key::Q);
  Pass(0.8f);
  EXPECT_TRUE(PlayerAttackController::Instance()->currentPsi);
  EXPECT_FALSE(script.psiTutorialGlassObj->active());
  EXPECT_EQ(Heard(), "teodor_psi_tutorial_2 0");
}

TEST_F(Floor1Beats, SpecialObjectsComeBackFromTheirRecords) {
  // The same record is given to all three objects, and all write into one result, so none may
  // erase what another has written. The flag fromElevatorToHub is left out of the record and must
  // come back written as false.
  LevelSaveFile::Special record{.used = true, .destroyed = true, .fromHubToFirstMonitor = true}, written;
  for (const char* name : {"RescueDoorMonitor", "PsiGlass", "Arrows"}) {
    auto& special = *level->At("SPECIAL").At(name).As<SavedSpecialObject>();
    special.RestoreSave(record);
    special.WriteSave(written);
  }
  EXPECT_TRUE(script.rescueDoorMonitor->door->DoorIsOpened());
  EXPECT_FALSE(script.psiTutorialGlassObj->active());
  EXPECT_TRUE(*written.used && *written.destroyed && *written.fromHubToFirstMonitor &&
              !*written.fromElevatorToHub);
}

TEST_F(Floor1Beats, WhatTheGameLacksIsLoggedAndChangesNothing) {
  // Takes away the data the beats look up: all story variables and the kesh_help quest. The other
  // quests stay, so the final status check still finds its entry.
  GlobalVars::Instance()->vars.clear();
  std::erase_if(QuestsBD::Instance()->bd, [](auto& quest) { return quest.questIdent == "kesh_help"; });
  Set("backup_power", Status::Accepted);
  for (const char* beat : {"MeetAfterPowerEnable", "HubDialogue2Complete"}) {
    LevelEngine::SendEvent(beat);
    // Errors are taken after each beat, so each message is matched to the call that caused it.
    EXPECT_THAT(TakeErrors(), HasSubstr("global_step"));
  }
  script.vessaMorrick->OnInteract();
  EXPECT_THAT(TakeErrors(), HasSubstr("global_step"));
  LevelEngine::SendEvent("EndFirstMeetDialogue");
  EXPECT_THAT(TakeErrors(), HasSubstr("kesh_help"));

  // A beat that fails partway must not leave the player locked, move a quest on or drop a reward.
  EXPECT_FALSE(Locked());
  EXPECT_EQ(Story::StatusOf("to_rescue_zone"), Status::Unknown);
  EXPECT_EQ(LevelEngine::Instance()->itemsFromChestsParent->childCount(), 0);
}

TEST_F(Floor1Beats, EachSurvivorSaysWhatTheStoryCallsFor) {
  using enum Status;
  // One row sets up the world, picks a person by object name and gives the expected line, where an
  // empty one means silence.
  struct Case {
    const char* who;
    Status power;
    int step;
    const char* quest;
    Status status;
    const char* line;
    bool hidesMarker = false;
    bool endsStory = false;
  };
  // Until the power is back, the first talk wins over a finished quest: Teodor says teodor_1 0
  // even with ab_album ready. At step 2 a quest ready to hand in comes before the ending, so Vessa
  // says vessa_2 2, and only without it does the end panel open.
  const Case cases[] = {
      {"Vessa", Accepted, 0, "ab_album", Unknown, "vessa_1 0"},
      {"Vessa", Completed, 0, "ab_album", Unknown, ""},
      {"Vessa", Completed, 1, "ab_album", Unknown, "vessa_2 0", true},
      {"Vessa", Completed, 1, "ab_album", Accepted, "vessa_2 1"},
      {"Vessa", Completed, 1, "ab_album", Completed, ""},
      {"Vessa", Completed, 2, "ab_album", ReadyToComplete, "vessa_2 2"},
      {"Vessa", Completed, 2, "ab_album", Unknown, "", false, true},
      {"Teodor", Accepted, 0, "ab_album", ReadyToComplete, "teodor_1 0"},
      {"Teodor", Completed, 1, "pickaxe_toolcase", ReadyToComplete, "teodor_2 2"},
      {"Ilvane", Accepted, 0, "ab_album", Unknown, "ilvane_1 0"},
      {"Ilvane", Completed, 1, "ab_album", Unknown, "ilvane_2 0"},
      {"Ilvane", Completed, 2, "ab_album", Unknown, "", false, true},
      {"Marek", Accepted, 0, "kesh_help", Completed, ""},
      {"Marek", Accepted, 0, "kill_100", Unknown, "marek_1_quest 0", true},
      {"Marek", Completed, 1, "kill_100", Completed, "marek_1_quest 1"},
      {"Marek", Completed, 2, "kill_100", Accepted, ""},
      {"Marek", Completed, 2, "kill_100", ReadyToComplete, "marek_1_complete 0"},
      {"Kesh", Completed, 2, "kesh_help", Completed, ""},
  };
  Object& endPanel = *TutorialUI::Instance()->toBeContinuedPanel;
  for (const Case& each : cases) {
    // The row number comes from pointer subtraction, so the loop variable has to remain a
    // reference into the array.
    SCOPED_TRACE(fmt::format("case {}", &each - cases));
    // Clears what earlier rows and their talks left behind. The row's own quest is set after the
    // kesh_help default, because the rows for Marek and Kesh may override it.
    for (LevelQuest& quest : QuestsBD::Instance()->bd) quest.questStatus = Unknown;
    Set("kesh_help", Failed);
    Set("backup_power", each.power);
    Set("return_to_rescure_zone_2", each.step == 2 ? Accepted : Unknown);
    Set(each.quest, each.status);
    Story::SetStep(Story::Step(each.step));
    endPanel.Hide();

    Npc& person = level->At("SPECIAL").At<Npc>(each.who);
    // Switched on before the talk, so a hidden marker afterwards can only come from the talk.
    person.SetActiveQuestMarker(true);
    person.OnInteract();
    EXPECT_EQ(Heard(), each.line);
    EXPECT_EQ(!person.questMarker->active(), each.hidesMarker);
    EXPECT_EQ(endPanel.active(), each.endsStory);
  }
}

}  // namespace
}  // namespace vt
