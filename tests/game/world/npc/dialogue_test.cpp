/*
 * Runs conversations through the display, from a key press beside a person to the moment the hero
 * is free again. A dialogue has three branches, numbered 0 to 2 in the order dialogueNodes,
 * repeatDialogueNodes and thirdBranchNodes; nodes with a line wait for the player, the others act
 * and pass on. Script receives the events that nodes send by method name and keeps them as notes,
 * so their order can be compared as text. Several tests let time pass after the end, because the
 * display leaves with a delay.
 */
#include "game/world/npc/dialogue.h"

#include "game/interface/hud_test.h"
#include "game/interface/windows/dialogue_parser.h"
#include "game/kit/localisation/qolt_localizator.h"
#include "game/state/quests_bd.h"
#include "game/world/cameras/game_camera.h"
#include "game/world/floor/level_engine.h"
#include "game/world/npc/npc.h"
#include "game/world/player/path_mover.h"
#include "game/world/player/player_movement_controller.h"
#include "runtime/render/camera.h"

namespace vt {
namespace {

/// Stands for the script of a floor or of a person.
class Script : public Component {
public:
  static void Describe(Schema<Script>& schema) {
    // Nodes find these methods by the registered names, so they must match methodName in the floor
    // below.
    schema.Method<&Script::Note>("Note").Method<&Script::Begin>("Begin");
    schema.Method<&Script::OnNpcInteract>("OnNpcInteract");
  }
  void Note(std::string_view text) { notes += text; }
  // Starts another dialogue from inside a running node.
  void Begin(std::string_view ident) { GameUI::Instance()->dialogueParser->StartDialogue(ident, 0); }
  void OnNpcInteract() { notes += "!"; }

  std::string notes;
};

// In talk, branch 0 has four lines, branch 1 has actions without words and branch 2 is empty. Two
// people carry the ident kesh, one of them the radio voice. The branches of chain start another
// dialogue, finish with a line, and work on the quest job.
constexpr std::string_view kFloor = R"(
  <Edit path="INTERACT">
    <Object name="Vessa" use="NPC/Vessa" pos="5 0 0" Npc.dialogueIdent="talk"/>
    <Object name="Kesh" use="NPC/Kesh" pos="-5 0 0" GameObjectLayer.currentLayer="Guards"/>
  </Edit>
  <Edit path="SPECIAL"><Object name="Radio" use="people/Voice" Npc.ident="kesh"/></Edit>
  <Edit path="DIALOGUES">
    <Object name="talk"><Dialogue ident="talk">
      <dialogueNodes engText="hero" ruText="герой"/>
      <dialogueNodes isPlayer="false" opponentIdent="vessa" engText="vessa"/>
      <dialogueNodes isPlayer="false" opponentIdent="kesh" engText="radio"/>
      <dialogueNodes isPlayer="false" opponentIdent="nobody" engText="nobody"/>
      <repeatDialogueNodes nodeAction="TriggerEvent" methodName="Note" methodParameter="a"/>
      <repeatDialogueNodes nodeAction="TriggerEvent" methodName="Note" methodParameter="c" useNodeAfterTime="1.5"/>
      <repeatDialogueNodes nodeAction="LayerSwitcher" layerName="Guards" layerShow="false"/>
      <repeatDialogueNodes nodeAction="TriggerEvent" methodName="Note" methodParameter="b"/>
    </Dialogue></Object>
    <Object name="chain"><Dialogue ident="chain">
      <dialogueNodes nodeAction="TriggerEvent" methodName="Begin" methodParameter="talk"/>
      <repeatDialogueNodes nodeAction="Quest" questIdent="job" questNodeAction="1" ruText="итог" engText="done"/>
      <thirdBranchNodes nodeAction="Quest" questIdent="no such quest"/>
      <thirdBranchNodes nodeAction="Quest" questIdent="job" questNodeAction="2" questProgressModificator="3" engText="unsaid"/>
      <thirdBranchNodes nodeAction="Quest" questIdent="job" ruText="задание" engText="task"/>
      <thirdBranchNodes nodeAction="Quest" questIdent="job" questNodeAction="3"/>
    </Dialogue></Object>
  </Edit>)";

class Dialogues : public HudTest {
protected:
  Dialogues() {
    QuestsBD::Instance()->bd = {{.questIdent = "job", .targetProgress = 10}};
    // The layer must be known to the engine, otherwise the node that hides the Guards would change
    // nothing.
    LevelEngine::Instance()->levelLayers.push_back({"Guards", true});
  }

  /// "Name: line", or nothing when the display is hidden.
  std::string Shown() const {
    return display.object().activeInScene() ? display.nameText->text + ": " + display.dialogueText->text : "";
  }
  static bool Locked() { return PlayerMovementController::Instance()->lockMovement; }
  static const std::string& Watched() { return GameCamera::Instance()->currentTarget->name; }
  void StepTo(Vec3 place) {
    PlayerMovementController::Instance()->TeleportAt(place);
    Step(3);
  }

  Object& level = StartFloor(kFloor);
  // Sits on the level's root, where it receives the events of the floor's dialogues.
  Script& script = level.Add<Script>();
  DialogueParser& display = *Hud().dialogueParser;
  Npc& vessa = level.At<Npc>("INTERACT/Vessa");
};

TEST_F(Dialogues, ATalkShowsEachSpeakerAndThenFreesTheHero) {
  StepTo({4, 0, 0});
  Press(Key::E);
  EXPECT_EQ(Shown(), "You: hero");
  EXPECT_TRUE(Locked() && Hero().dialogueObject->active());

  Press(Key::Space);
  EXPECT_EQ(Shown(), "Vessa Morrick: vessa");
  EXPECT_EQ(Watched(), "Vessa");
  EXPECT_FALSE(Hero().dialogueObject->active());
  EXPECT_TRUE(display.avatarAnimated->camera->running());
  // The avatar is filmed by a camera inside the person who speaks, not by a shared one.
  EXPECT_TRUE(display.avatarAnimated->camera->object().IsWithin(vessa.object()));

  Pass(0.5f);
  // Space, a tap on the text's panel and two keypad keys are each used once to move on.
  Tap(*display.dialogueText->object().parent());
  EXPECT_EQ(Shown(), "Terminal: radio") << "Of two with one ident, the story's own speaks";
  EXPECT_TRUE(display.avatarImage->running() && !display.avatarAnimated->running());
  EXPECT_FALSE(vessa.dialogueObject->active());

  Press(Key::Pad0);
  // A speaker who cannot be found leaves the name empty, but the line is still shown.
  EXPECT_EQ(Shown(), ": nobody");

  Press(Key::Pad1);
  // The fourth step ended the talk; the wait covers the time the display takes to leave.
  Pass(0.5f);
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(Locked());
  EXPECT_EQ(Watched(), "Player");
}

TEST_F(Dialogues, OnlyRussianHasItsOwnLines) {
  const DialogueNode node{.ruText = "да", .engText = "yes"};
  // Any language but Russian is represented by German, which falls back to the English text.
  for (const auto& [language, text] :
       {std::pair(Language::Russian, "да"), std::pair(Language::German, "yes")}) {
    QOLTLocalizator::Instance()->currLanguage = language;
    EXPECT_EQ(node.GetNodeText(), text);
  }
}

TEST_F(Dialogues, BranchesWithoutLinesRunAtOnceAndShowNothing) {
  for (const int branch : {1, 2}) {
    display.StartDialogue("talk", branch);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(Locked());
  }
  EXPECT_FALSE(level.At("INTERACT/Kesh").active());
  Pass(1.4f);
  // The delayed c does not hold up the nodes behind it: a and b are noted at once, and c arrives
  // after its 1.5 seconds, between 1.4 and 1.6.
  EXPECT_EQ(script.notes, "ab");
  Pass(0.2f);
  EXPECT_EQ(script.notes, "abc");
}

TEST_F(Dialogues, QuestNodesActWhateverTheStatusAndSpeakIfTheyHaveRussianText) {
  const LevelQuest& quest = QuestsBD::Instance()->GetQuest("job");
  // Called on the node itself before the quest has been accepted: progress still rises from 0 by
  // the modificator, to 3.
  level.At<Dialogue>("DIALOGUES/chain").thirdBranchNodes[1].CallNodeQuest();
  EXPECT_EQ(quest.currProgress, 3);

  display.StartDialogue("chain", 2);
  // The unknown quest is passed over, and the node with English text alone acts without speaking.
  // The first with Russian text is shown, in the current language.
  EXPECT_EQ(Shown(), ": task");
  EXPECT_EQ(quest.questStatus, LevelQuest::QuestStatus::Accepted);
  // The last node has no text, so it fails the quest and the talk ends in the same step.
  display.NextNode();
  EXPECT_EQ(quest.questStatus, LevelQuest::QuestStatus::Failed);
  EXPECT_FALSE(Locked());
}

TEST_F(Dialogues, OneThatANodeStartsKeepsItsFirstLine) {
  display.StartDialogue("chain", 0);
  // The outer dialogue has run out of nodes. The wait gives its ending time to hide the display or
  // free the hero, which must not happen to the inner one.
  Pass(1);
  EXPECT_EQ(Shown(), "You: hero");
  EXPECT_TRUE(Locked());
}

TEST_F(Dialogues, TheEndOfOneDoesNotReachIntoTheNext) {
  display.StartDialogue("chain", 1);
  display.NextNode();
  // Locks the hero again on someone else's behalf; a second ending of the talk would undo this.
  PlayerMovementController::Instance()->LockMovement();
  Press(Key::Space);
  EXPECT_TRUE(Locked()) << "A key pressed while the display leaves must not end the talk again";

  display.StartDialogue("talk", 0);
  // Long enough for the first talk's delayed departure, which must not hide the new one.
  Pass(1);
  EXPECT_EQ(Shown(), "You: hero");
}

TEST_F(Dialogues, AnUnknownIdentOrBranchReplaysNothing) {
  display.StartDialogue("talk", 1);
  // An ident nobody has, the branch just past the last, and a negative one. Each must report an
  // error and leave the notes at ab, not abab; c is still waiting, as no time passes.
  for (const auto& [ident, branch] : {std::pair("typo", 1), std::pair("talk", 3), std::pair("talk", -1)}) {
    display.StartDialogue(ident, branch);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr(ident));
  }
  EXPECT_EQ(script.notes, "ab");
  EXPECT_FALSE(Locked());
}

TEST_F(Dialogues, APersonMayLeaveTheWordsToAScriptOrNotTalkAtAll) {
  const Script& own = vessa.object().Add<Script>();
  vessa.interactAction = Npc::InteractAction::Custom;
  // The first visit finds the person closed to interaction and leaves no note, so the single mark
  // comes from the second.
  for (const bool canInteract : {false, true}) {
    vessa.canInteract = canInteract;
    StepTo({4, 0, 0});
    Press(Key::E);
    // Walking away makes the next approach a new one.
    StepTo(Vec3(0));
  }
  EXPECT_EQ(own.notes, "!");
  EXPECT_EQ(Shown(), "");
}

TEST_F(Dialogues, APersonCanBeSentAlongAPath) {
  Object& path =
      Spawn(R"(<Object><WaypointsPath wayPoints="End"/><Object name="End" pos="5 0 6"/></Object>)");
  vessa.Get<PathMover>()->MoveOnPath(*path.Get<WaypointsPath>(), false, false, {}, false);
  Pass(3);
  // The path leads from (5, 0, 0) to a point six units away, which must be reached within the
  // three seconds.
  EXPECT_THAT(vessa.object().position(), IsNear(Vec3(5, 0, 6), 0.4f));
  EXPECT_TRUE(vessa.At("[SPECIAL]/NavMeshCollision").active());
}

}  // namespace
}  // namespace vt
