/*
 * Plays the real tutorial floor by calling its story object, door terminal, dialogue window and
 * overlays directly. The usual rhythm is to let time pass until a beat is due, read the dialogue
 * to its end with ReadOn, then check the world. The quest store and the preferences carry over
 * when a test enters the floor again, and two tests rely on that to see how earlier choices shape
 * a new visit.
 */
#include "game/story/floor0/tutorial_level.h"

#include "game/interface/hud_test.h"
#include "game/interface/tutorial/tutorial_ui.h"
#include "game/interface/windows/build_window.h"
#include "game/interface/windows/dialogue_parser.h"
#include "game/kit/analytics/collect_analytics.h"
#include "game/state/quests_bd.h"
#include "game/story/floor0/first_door_monitor.h"
#include "game/world/arena/battle_arena_building_base.h"
#include "game/world/floor/level_engine.h"
#include "game/world/interact/door.h"
#include "game/world/interact/monitor_for_door.h"
#include "game/world/npc/npc.h"
#include "runtime/audio/sound_source.h"
#include "runtime/device/preferences.h"
#include "runtime/navigation/navigation.h"
#include "runtime/scene/scenes.h"
#include "runtime/ui/interface.h"
#include "support/reported_events.h"

namespace vt {
namespace {

using Status = LevelQuest::QuestStatus;
using testing::AllOf;
using testing::HasSubstr;

/// The real floor, at the start of a new game.
class FirstFloor : public HudTest {
protected:
  FirstFloor() { Enter(); }

  void Enter() {
    Scenes::Get().Load("Floor0");
    Pass(0.2f);
  }

  static TutorialLevel& Story() { return *TutorialLevel::Instance(); }
  static FirstDoorMonitor& Terminal() { return *Story().firstDoorMonitor; }
  static DialogueParser& Talk() { return *Hud().dialogueParser; }
  // Returns a reference into the store, so a test can assign a status directly without going
  // through the quest's normal steps.
  static Status& KeshHelp() { return QuestsBD::Instance()->GetQuest("kesh_help").questStatus; }

  /// Returns all that was said.
  std::string ReadOn() {
    std::string words;
    // Collects the shown text before moving on, so the last node is included. The result is empty
    // when no dialogue is open, which tests use as a sign of silence.
    for (; Talk().talking(); Talk().NextNode()) words += Talk().dialogueText->text;
    return words;
  }

  // The opening dialogue must be up after 4.6 seconds. A failed ASSERT leaves only this helper,
  // not the calling test, and it needs the helper to return void.
  void PassTheOpening() {
    Pass(4.6f);
    ASSERT_NE(ReadOn(), "");
    Pass(3.1f);
  }
};

TEST_F(FirstFloor, NoMenuOpensBeforeTheFirstWeapon) {
  const auto reachable = [] {
    // Counts the buttons that have a point where they can be reached, which asks more than being
    // active.
    return std::ranges::count_if(
        std::array{"ButtonMenu", "ButtonUpgrades", "ButtonSupplies", "ButtonSave"},
        [](auto name) { return Interface::ReachablePoint(Hud().At("Main").At(name)).has_value(); });
  };
  PassTheOpening();
  // An opened menu would show as paused time, so one check after all the keys is enough.
  for (const Key key : {Key::F5, Key::Escape, Key::I, Key::B, Key::M}) Press(key);
  EXPECT_FALSE(Time::Paused());
  EXPECT_EQ(reachable(), 0);

  Story().GetFirstWeapon();
  ReadOn();
  Pass(0.5f);
  EXPECT_EQ(reachable(), 4);
}

TEST_F(FirstFloor, TheAttackLessonKeepsTheSmallButtonThatThePlayerSwitchedOff) {
  for (const bool wanted : {false, true}) {
    SCOPED_TRACE(wanted ? "wanted" : "switched off");
    // Set before Enter, so the floor starts with the preference already in place.
    Preferences::SetInt("mini_attack_button", wanted ? 1 : 0);
    Enter();
    PassTheOpening();
    Story().GetFirstWeapon();
    ReadOn();
    // Both buttons are hidden until the lesson. It then shows the main one in either round, while
    // the small one follows the preference.
    EXPECT_FALSE(Hud().attackButtonMain->active() || Hud().attackButtonMini->active());
    Story().ShowButtonAttackNotification();
    EXPECT_TRUE(Hud().attackButtonMain->active());
    EXPECT_EQ(Hud().attackButtonMini->active(), wanted);
  }
}

TEST_F(FirstFloor, ARejectedCallRingsAgainAndOnlyAnUnbrokenScanOpensTheDoor) {
  PassTheOpening();
  const SoundSource& ring = *Terminal().Get<SoundSource>();
  Terminal().ClickReject();
  // Silent at 2.9 seconds and ringing at 3.1, so the pause before the next call is about three
  // seconds.
  Pass(2.9f);
  EXPECT_FALSE(ring.IsPlaying() || Terminal().canvas->active());
  Pass(0.2f);
  EXPECT_TRUE(ring.IsPlaying() && Terminal().canvas->active());

  Terminal().ClickAnswer();
  ReadOn();
  Pass(0.3f);
  // The first two holds add up to 3.8 seconds, yet the panel is still there for the third. Letting
  // go therefore starts the scan over, and a single hold of 2.1 seconds is needed to finish it.
  for (const float held : {1.9f, 1.9f, 2.1f}) {
    EXPECT_TRUE(Terminal().biometricPanel->active());
    Terminal().BiometricClickDown();
    Pass(held);
    Terminal().BiometricClickUp();
  }
  ReadOn();
  EXPECT_TRUE(Terminal().targetDoor->DoorIsOpened() && Terminal().Get<MonitorForDoor>()->alreadyUsed());
  EXPECT_TRUE(Terminal().doorBack->activeInScene());
  EXPECT_EQ(QuestsBD::Instance()->GetQuestStatus("to_rescue_zone"), Status::Accepted);
}

TEST_F(FirstFloor, TheBuildWindowCanBeClosedOnceAnySocketIsBuiltOn) {
  const Object& close = Hud().buildWindow->At("//ButtonClose");
  // The numbers passed to FindObject are object ids from the real floor's data and must follow it
  // if the floor is edited.
  LevelEngine::Instance()->FindObject(85)->Send("OnInteract");
  for (int press = 0; press < 3; ++press) TutorialUI::Instance()->TutorialArenaButtonNext();
  Pass(1);
  EXPECT_FALSE(Time::Paused() || close.active());

  const auto buildOn = [&](int socket) {
    LevelEngine::Instance()->FindObject(socket)->Get<BattleArenaBuildingBase>()->Build(
        Content::Get().Template("arena/TurretBlaster"));
    Step(2);
  };
  // Socket 1115 is not the one the pointer is tied to: the window can be closed after it, but the
  // pointer stays until 1114 is built on.
  buildOn(1115);
  EXPECT_TRUE(close.active() && Story().tutorialPointBuildingBase->active());
  buildOn(1114);
  EXPECT_FALSE(Story().tutorialPointBuildingBase->active());
}

TEST_F(FirstFloor, KeshAnswersByTheStateOfHisQuest) {
  Story().EndKeshFirstDialogue();
  Step(2);
  // Empty words stand for no dialogue at all. HasSubstr accepts any text for an empty string, so
  // in that row the talking() check does the work.
  const std::pair<Status, std::string> answers[] = {{Status::Failed, ""},
                                                    {Status::Accepted, "The infirmary is"},
                                                    {Status::ReadyToComplete, "I owe you"},
                                                    {Status::Completed, "turrets"}};
  for (const auto& [status, words] : answers) {
    KeshHelp() = status;
    Story().kesh2Npc->Send("OnInteract");
    EXPECT_EQ(Talk().talking(), !words.empty());
    EXPECT_THAT(ReadOn(), HasSubstr(words));
  }
  EXPECT_GE(Hero().currLevel, 1) << "the reward";
}

TEST_F(FirstFloor, KeshLeftBehindIsFoundDeadByTheElevator) {
  // Set up before the choice is made, so that the report it causes can be caught.
  Instantiate(Content::Get().Template("services/CollectAnalytics")).Get<CollectAnalytics>()->Initialize();
  Story().EndKeshFirstDialogue();
  KeshHelp() = Status::Accepted;
  TutorialUI& overlays = *TutorialUI::Instance();
  overlays.ShowKeshHelpWarning();
  // Rejecting the warning keeps the quest open, and the warning can be shown again. Only
  // confirming it fails the quest.
  overlays.KeshHelpWarningClickReject();
  EXPECT_EQ(KeshHelp(), Status::Accepted);
  overlays.ShowKeshHelpWarning();
  overlays.KeshHelpWarningClickConfirm();
  EXPECT_EQ(KeshHelp(), Status::Failed);
  EXPECT_THAT(
      Reported(),
      testing::Contains(AllOf(HasSubstr("Floor0_Progress"), HasSubstr(R"("kesh_helped":"false")"))).Times(1));

  // The second visit takes Kesh's fate from the failed quest, which outlives the reload.
  Enter();
  const Npc& kesh = *Story().kesh2Npc->Get<Npc>();
  EXPECT_TRUE(kesh.running() && !kesh.canInteract && kesh.idleAnimation == "Death");
  const Vec3 place = kesh.object().position();
  EXPECT_NEAR(place.y, 0, 0.01f);
  // The path has to end within one unit of the body, so the player can walk to it from the
  // elevator.
  EXPECT_THAT(Navigation::FindPath(Story().At("//Elevator").position() - kForward, place).corners.back(),
              IsNear(place, 1));
  EXPECT_FALSE(Story().At("INTERACT/SPECIAL_HpKit").active());
  // Longer than the 4.6 seconds after which a new game is already talking, so silence here means
  // something.
  Pass(5);
  EXPECT_FALSE(Talk().talking()) << "the opening is not replayed";
}

}  // namespace
}  // namespace vt
