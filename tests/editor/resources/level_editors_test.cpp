/*
 * Runs the colour, teleport, dialogue and arena editors through their widgets and checks that each
 * edit lands in the level's own data. Tests add records, open one by clicking its row, type or
 * choose values, then read the live data as well as the row's labels. Rows can lag behind the
 * level, so some tests refresh them with UpdateLists and one clicks a row whose object is gone.
 */
#include "game/kit/widgets/qolt_common.h"
#include "game/world/arena/battle_arena.h"
#include "game/world/floor/level_engine.h"
#include "game/world/npc/dialogue.h"
#include "resources_test.h"
#include "runtime/render/render_scene.h"
#include "runtime/ui/image.h"

namespace vt {
namespace {

using testing::ElementsAre;

class LevelEditorsTest : public ResourcesTest {
protected:
  static Object& Holder(std::string_view name) { return engine().levelParent->At(name); }
  static Object& NodeField(std::string_view path) { return Ui("NodeEditor").At(path); }
  static Object& NodeRow(int index) { return Rows("Nodes").Child(index); }

  // Takes the holder's first child, so it expects a level with no dialogues yet. The result refers
  // to the live component, so later edits show through it.
  Dialogue& OpenNewDialogue() {
    Add("Dialogues");
    Click(Rows("Dialogues").Child(0));
    return Holder("DIALOGUES").Child(0).At<Dialogue>(".");
  }

  BattleArena& OpenNewArena() {
    Add("Arenas");
    Click(Rows("Arenas").Child(0));
    return Holder("ARENAS").Child(0).At<BattleArena>(".");
  }
};

TEST_F(LevelEditorsTest, TheEditedColourLightsTheLevelThroughARename) {
  LevelEngine& level = engine().level();
  const Color base{0.1f, 0.2f, 0.3f, 1};
  level.ambienceColors = {{"Base Color", base}};
  engine().resourcesPanel->UpdateLists();
  Add("Ambience");
  Click(Rows("Ambience").At("color_1/ButtonEdit"));
  EXPECT_EQ(RenderScene::Get().ambient, (Color{0, 0.5f, 0.5f, 1}));
  EXPECT_FALSE(engine().At("Header").active() || Ui("Quests").activeInScene() || engine().hotkeysWork);

  // Base Color is taken, so the field falls back to color_1; Alarm is free and is accepted.
  Enter(Ui("ColorEditor/InputIdent"), "Base Color");
  EXPECT_EQ(Typed(Ui("ColorEditor/InputIdent")), "color_1");
  Enter(Ui("ColorEditor/InputIdent"), "Alarm");
  Click(Ui("ColorEditor//Hue"), Vec2(0.5f, 0.1f));
  // A copy, as its record is removed below. The exact hue is left open, but the record, the row
  // and the scene must agree on it.
  const Color picked = level.ambienceColors[1].color;
  EXPECT_NE(picked, (Color{0, 0.5f, 0.5f, 1}));
  EXPECT_EQ(level.currAmbienceColorIdent, "Alarm");
  EXPECT_EQ(Rows("Ambience").At<Image>("Alarm/_color").color, picked);
  EXPECT_EQ(RenderScene::Get().ambient, picked);

  // Removing the colour in use makes Base Color current again and gives back the header, the
  // quests and the hotkeys.
  Click(Ui("ColorEditor/ButtonRemove"));
  EXPECT_EQ(level.ambienceColors.size(), 1u);
  EXPECT_EQ(level.currAmbienceColorIdent, "Base Color");
  EXPECT_EQ(RenderScene::Get().ambient, base);
  EXPECT_TRUE(engine().At("Header").active() && Ui("Quests").activeInScene() && engine().hotkeysWork);
  EXPECT_FALSE(engine().globalLightGo->active());

  // Base Color can be edited but neither renamed nor removed, which keeps a colour to fall back
  // on.
  Click(Rows("Ambience").At("Base Color/ButtonEdit"));
  EXPECT_FALSE(Ui("ColorEditor/InputIdent").active() || Ui("ColorEditor/ButtonRemove").active());
}

TEST_F(LevelEditorsTest, TeleportRowsEditTheirOwnRecords) {
  Add("Teleports", 3);
  // The third row is given the first record's name. Its remove button must still drop the third
  // record, leaving tp_0 and the renamed tp_1 in that order.
  Enter(Rows("Teleports").At("tp_2/Input"), "tp_0");
  Click(Rows("Teleports").Child(2).At("ButtonRemove"));
  Enter(Rows("Teleports").At("tp_1/Input"), "lab");
  const auto& teleports = engine().level().teleports;
  ASSERT_EQ(teleports.size(), 2u);
  EXPECT_EQ(teleports[0].teleportIdent + teleports[1].teleportIdent, "tp_0lab");
}

TEST_F(LevelEditorsTest, DialogueRowsFollowTheirObjectsAndDoNothingWithoutThem) {
  Add("Dialogues", 3);
  // The refs are taken before the move. Afterwards the rows run 1, 0, 2, so second is the object
  // of row 0.
  const Ref<Object> first = Holder("DIALOGUES").Child(0), second = Holder("DIALOGUES").Child(1);
  Click(Rows("Dialogues").Child(0).At("ButtonDown"));
  EXPECT_EQ(first->siblingIndex(), 1);

  Click(Rows("Dialogues").Child(2));
  // A repeated ident is accepted. Deleting must then go by object, or it could destroy the other
  // empty_dialogue_0, which first refers to.
  Enter(Ui("DialogueEditor//Input_IDENT"), "empty_dialogue_0");
  EXPECT_EQ(Holder("DIALOGUES").Child(2).Get<Dialogue>()->ident, "empty_dialogue_0");
  Click(Ui("DialogueEditor//ButtonDelete"));
  EXPECT_TRUE(first && second && engine().hotkeysWork);
  EXPECT_EQ(Label(Ui("Dialogues/Header/Text")), "Dialogues [2]");

  // Destroying the object directly leaves its row standing. Moving or opening that row must do
  // nothing, so the row order stays and no editor opens.
  second->Destroy();
  Step();
  Click(Rows("Dialogues").Child(0).At("ButtonDown"));
  Click(Rows("Dialogues").Child(0));
  EXPECT_FALSE(Ui("DialogueEditor").active());
  EXPECT_THAT(ChildNames(Rows("Dialogues")), ElementsAre("empty_dialogue_1", "empty_dialogue_0"));
}

TEST_F(LevelEditorsTest, ANodeKeepsItsFieldsThroughEveryKind) {
  const Dialogue& dialogue = OpenNewDialogue();
  Click(Ui("ButtonAddNode"));
  const DialogueNode& node = dialogue.dialogueNodes.at(0);
  EXPECT_EQ(Label(NodeRow(0).At("DIALOGUE/Name")), "Player");
  EXPECT_TRUE(NodeField("DIALOGUE/OpponentIdent/StopPanel").active());
  Choose(NodeField("DIALOGUE/IsPlayer/Dropdown"), "Opponent");
  Enter(NodeField("DIALOGUE/OpponentIdent/Input"), "kesh");
  Write(NodeField("DIALOGUE/RuText/Input"), "Привет");
  Write(NodeField("DIALOGUE/LocalizationInput"), "Hello");

  Choose(NodeField("NodeType/Dropdown"), "Event");
  // A decimal comma is read like a point, so this becomes 2.5.
  Enter(NodeField("UseDelay/Input"), "2,5");
  Enter(NodeField("TRIGGER_EVENT/TriggerName/Input"), "Open");
  Enter(NodeField("TRIGGER_EVENT/Parameter/Input"), "1");
  EXPECT_EQ(Label(NodeRow(0).At("_delayTime")), "Use after 2.5 sec.");

  Choose(NodeField("NodeType/Dropdown"), "Layer switch");
  Enter(NodeField("LAYER_SWITCHER/LayerName/Input"), "Later");
  Choose(NodeField("LAYER_SWITCHER/Action/Dropdown"), "Hide");
  EXPECT_EQ(Label(NodeRow(0).At("LAYER_SWITCHER/Action")), "Hide");

  // Going back to a line must not clear what other kinds use: the event's name and parameter and
  // the layer's name are still in the node.
  Choose(NodeField("NodeType/Dropdown"), "Line");
  EXPECT_EQ(Label(NodeRow(0).At("_delayTime")), "");
  EXPECT_TRUE(NodeField("UseDelay/StopPanel").active());
  EXPECT_EQ(Label(NodeRow(0).At("DIALOGUE/Name")), "kesh");
  EXPECT_EQ(Label(NodeRow(0).At("DIALOGUE/Input/Text")), "Привет");
  EXPECT_THAT((std::array{node.engText, node.methodName, node.methodParameter, node.layerName}),
              ElementsAre("Hello", "Open", "1", "Later"));
  EXPECT_FALSE(node.isPlayer || node.layerShow);
}

TEST_F(LevelEditorsTest, QuestNodesAreEditedAndReorderedWithinTheirBranch) {
  engine().questsBD->bd = {{.questIdent = "fuel"}};
  const Dialogue& dialogue = OpenNewDialogue();
  Click(Ui("ButtonRepeat"));
  Click(Ui("ButtonAddNode"));
  Click(Ui("ButtonAddNode"));
  // The node added last is the selected one, so the node at index 1 becomes the quest.
  Choose(NodeField("NodeType/Dropdown"), "Quest");
  Choose(NodeField("QUEST/QuestIdent/Dropdown"), "fuel");
  EXPECT_TRUE(NodeField("QUEST/QuestProgressModificator/StopPanel").active());
  Choose(NodeField("QUEST/Action/Dropdown"), "Add progress");
  // Down on the last row does nothing, then Up brings the quest to index 0. The selection moves
  // along, so the 4 typed next belongs to the quest and not to its neighbour.
  Click(NodeRow(1).At("ButtonDown"));
  Click(NodeRow(1).At("ButtonUp"));
  Enter(NodeField("QUEST/QuestProgressModificator/Input"), "4");

  const std::vector<DialogueNode>& nodes = dialogue.repeatDialogueNodes;
  EXPECT_EQ(nodes.at(0).questIdent, "fuel");
  EXPECT_EQ(nodes.at(0).questProgressModificator, 4);
  EXPECT_EQ(Label(NodeRow(0).At("QUEST/Action")), "[+] Add Quest Progress");
  Choose(NodeField("QUEST/QuestIdent/Dropdown"), "- NONE -");
  EXPECT_EQ(nodes.at(0).questIdent, "");

  Click(Ui("ButtonRemoveNode"));
  ASSERT_EQ(nodes.size(), 1u);
  EXPECT_EQ(nodes[0].nodeAction, DialogueNode::NodeAction::Dialogue);
  EXPECT_EQ(Label(Ui("ButtonRepeat/Count")), "1");

  // A node selected in the repeat branch must not stay selected when the empty main branch is
  // shown.
  Click(NodeRow(0));
  Click(Ui("ButtonMain"));
  EXPECT_EQ(Rows("Nodes").childCount(), 0);
  EXPECT_FALSE(Interface::ReachablePoint(Ui("ButtonRemoveNode")));
}

TEST_F(LevelEditorsTest, ArenaEnemiesFollowTheSpawnPoints) {
  const BattleArena& arena = OpenNewArena();
  EXPECT_FALSE(Interface::ReachablePoint(Ui("ENEMIES/Header/ButtonAdd")));
  Add("SPAWNERS", 2);
  Add("ENEMIES");
  const Object& first = Rows("ENEMIES").Child(0);
  EXPECT_EQ(arena.enemies.at(0).enemy, "Enemy1");
  EXPECT_EQ(first.At<Dropdown>("DropdownEnemy").options().size(),
            Content::Get().Names(Content::kTemplates, ResourcesLoadExtension::kEnemyFolder).size());
  Choose(first.At("DropdownEnemy"), "Enemy5");
  Choose(first.At("DropdownSpawnPoint"), "point_0");
  Enter(first.At("InputTime"), "7,5");
  // Added enemies take over the kind and delay of the one before, so the third starts as Enemy5
  // with 7.5. It becomes the second when the middle row goes, and its number follows.
  Add("ENEMIES", 2);
  Choose(Rows("ENEMIES").Child(2).At("DropdownSpawnPoint"), "point_1");
  Click(Rows("ENEMIES").Child(1).At("ButtonRemove"));
  // The first enemy was bound to point_0. The new name is not carried over to it, so it falls back
  // to Random.
  Enter(Rows("SPAWNERS").Child(0).At("InputIdent"), "north");

  ASSERT_EQ(arena.enemies.size(), 2u);
  EXPECT_EQ(Label(Rows("ENEMIES").Child(1).At("_number")), "2");
  EXPECT_EQ(arena.enemies[0].spawnPointIdent, "Random");
  EXPECT_EQ(arena.enemies[1].spawnPointIdent, "point_1");
  EXPECT_EQ(arena.enemies[1].enemy, "Enemy5");
  EXPECT_EQ(arena.enemies[1].createDelayTime, 7.5f);

  // Losing the last spawn point covers the enemy section but keeps the enemies, hence the 2 on the
  // arena's row.
  for (int i = 0; i < 2; ++i) Click(Rows("SPAWNERS").Child(0).At("ButtonRemove"));
  EXPECT_TRUE(Ui("ENEMIES/STOP_PANEL").active());
  Click(Ui("ArenaEditor//ButtonConfirm"));
  EXPECT_EQ(Label(Rows("Arenas").At("arena_0/_enemies")), "Enemies: 2");
}

TEST_F(LevelEditorsTest, AnEnemyOfAKindThatIsNotListedTakesTheOneThatIsChosen) {
  BattleArena& arena = OpenNewArena();
  Click(Ui("ArenaEditor//ButtonConfirm"));
  arena.spawnPoints.emplace_back().pointIdent = "west";
  arena.enemies.push_back({.enemy = "Enemy9"});
  Click(Rows("Arenas").Child(0));
  const Object& row = Rows("ENEMIES").Child(0);
  EXPECT_EQ(row.At<Dropdown>("DropdownEnemy").chosen(), "Enemy1");
  EXPECT_EQ(arena.enemies[0].enemy, "Enemy9") << "showing the row changes nothing";
  // The dropdown shows Enemy1 already, so this choice changes nothing on display, yet it must
  // still replace the stored Enemy9.
  Choose(row.At("DropdownEnemy"), "Enemy1");
  EXPECT_EQ(arena.enemies[0].enemy, "Enemy1");
}

TEST_F(LevelEditorsTest, AnArenaIsFoundAgainAsItWasTyped) {
  const BattleArena& arena = OpenNewArena();
  Enter(Ui("MAIN/Ident/Input"), "pit");
  Enter(Ui("MAIN/StartCurrency/Input"), "250");
  Enter(Ui("MAIN/TimeToStart/Input"), "20");
  // Only a whole number is taken here, so 7.5 is refused and 20 stays.
  Enter(Ui("MAIN/TimeToStart/Input"), "7.5");
  Enter(Ui("MAIN/VictoryEvent/Input"), "Won");
  for (const char* section : {"SPAWNERS", "BUILDINGS", "DOORS"}) Add(section, 2);
  Enter(Rows("SPAWNERS").Child(1).At("InputID"), "11");
  Enter(Rows("BUILDINGS").Child(1).At("InputID"), "12");
  Enter(Rows("BUILDINGS").Child(1).At("InputIdent"), "socket");
  Enter(Rows("DOORS").Child(1).At("InputIdent"), "gate");
  // With row 0 gone, the values typed into row 1 have to move to index 0 together, id and ident
  // alike.
  for (const char* section : {"BUILDINGS", "DOORS"}) Click(Rows(section).Child(0).At("ButtonRemove"));
  Click(Ui("ArenaEditor//ButtonConfirm"));

  EXPECT_EQ(arena.object().name, "pit");
  EXPECT_EQ(arena.startConstructionCurrency, 250);
  EXPECT_EQ(arena.timeToStart, 20);
  EXPECT_EQ(arena.victoryArenaCustomEvent, "Won");
  EXPECT_THAT(arena.arenaDoorsIdent, ElementsAre("gate"));
  Click(Rows("Arenas").At("pit"));
  EXPECT_EQ(Typed(Rows("SPAWNERS").Child(1).At("InputID")), "11");
  EXPECT_EQ(Typed(Rows("BUILDINGS").Child(0).At("InputID")), "12");
  EXPECT_EQ(Typed(Rows("BUILDINGS").Child(0).At("InputIdent")), "socket");
}

TEST_F(LevelEditorsTest, ALampRowSaysWhatItsIdNames) {
  Place("WallLamp");
  Place("Floor");
  Place("Lamp", "LIGHT");
  engine().resourcesPanel->UpdateLists();
  // The lamp goes after the lists were updated, so id 2 now names an object that no longer exists.
  Holder("LIGHT").Child(0).Destroy();
  const BattleArena& arena = OpenNewArena();
  Add("LIGHTS");

  // Ids follow the order of placing, from 0. Green marks a lamp, red an object of another kind,
  // and orange an id without an object, such as the destroyed 2 or -1.
  const std::tuple<int, const char*, Color> cases[] = {{0, "WallLamp", QOLTCommon::ColorGreenLight},
                                                       {1, "Floor", {1, 0, 0, 1}},
                                                       {2, "- OBJECT NOT FOUND -", QOLTCommon::ColorOrange},
                                                       {-1, "- OBJECT NOT FOUND -", QOLTCommon::ColorOrange}};
  const Object& row = Rows("LIGHTS").Child(0);
  for (const auto& [id, name, color] : cases) {
    Enter(row.At("InputIdent"), ToText(id));
    EXPECT_THAT(arena.arenaLampsIds, ElementsAre(id));
    EXPECT_EQ(Label(row.At("ObjectName")), name);
    EXPECT_EQ(row.At<Text>("ObjectName").color, color);
  }
}

}  // namespace
}  // namespace vt
