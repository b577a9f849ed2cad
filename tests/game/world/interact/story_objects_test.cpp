/*
 * Checks the objects that carry the story: documents, quest items, a metal wall to cut and the
 * elevator. Each test puts one of them before the hero, uses it by key or by direct call, and then
 * checks the lasting result in quests, achievements, navigation or the next scene.
 */
#include "game/interface/menu/loading_panel.h"
#include "game/interface/windows/document_reader.h"
#include "game/state/bag.h"
#include "game/state/documents_bd.h"
#include "game/state/quests_bd.h"
#include "game/world/interact/document_object.h"
#include "game/world/interact/elevator_panel.h"
#include "game/world/interact/interact_test.h"
#include "game/world/interact/metall_wall.h"
#include "game/world/interact/special_item.h"
#include "runtime/device/preferences.h"
#include "runtime/navigation/navigation.h"

namespace vt {
namespace {

class StoryObjects : public InteractTest {
protected:
  // Replaces the whole list of quests with this one. The reference points into that list and is
  // lost when the list is filled anew. The target of 9 lies above the progress made here, so the
  // quest does not complete by itself.
  static LevelQuest& AcceptedQuest(std::string ident) {
    std::vector<LevelQuest>& quests = QuestsBD::Instance()->bd;
    quests = {{.questIdent = std::move(ident),
               .questStatus = LevelQuest::QuestStatus::Accepted,
               .targetProgress = 9}};
    return quests.front();
  }
};

TEST_F(StoryObjects, ADocumentCanBeReadAgainButCountsOnce) {
  DocumentsBD::Instance()->bd = {{.ident = "memo"}};
  const DocumentObject& document =
      Approach<DocumentObject>("Document", R"(DocumentObject.documentIdent="memo")");
  for (int reading = 0; reading < 2; ++reading) {
    Use();
    EXPECT_TRUE(InCloseUp());
    Tap(Hud().documentReader->At("Panel/ButtonClose"));
    EXPECT_FALSE(InCloseUp());
    StepAway();
    StepUp();
  }
  EXPECT_TRUE(DocumentsBD::Instance()->bd[0].alreadyReaded);
  // The mark on the map goes once the document has been read.
  EXPECT_FALSE(document.miniMapElement->Child(0).active());
  EXPECT_EQ(Progress("documents"), 1);
}

TEST_F(StoryObjects, ASpecialItemAdvancesItsQuestAndGoesUnlessItIsReusable) {
  SpecialItem& item = Approach<SpecialItem>("QuestSample", R"(SpecialItem.questIdent="samples"
      SpecialItem.questProgressValue="2" SpecialItem.setUsedAfterInteract="false")");
  const LevelQuest& quest = AcceptedQuest("samples");
  Use();
  EXPECT_TRUE(item.object().active());
  item.setUsedAfterInteract = true;
  // The second use brings the progress to 2 + 2 = 4, and now the item has to disappear.
  item.OnInteract();
  EXPECT_EQ(quest.currProgress, 4);
  EXPECT_FALSE(item.object().active());
}

TEST_F(StoryObjects, TheMetalWallIsCutOnlyWithTheToolWhichIsKept) {
  MetallWall& wall = Approach<MetallWall>("MetalWall");
  const auto cornersThroughWall = [] { return Navigation::FindPath({0, 0, 8}, {0, 0, 12}).corners.size(); };
  // While the wall blocks the straight way from z = 8 to 12, the path bends round it; fewer
  // corners later mean that the way is open.
  const size_t roundAbout = cornersThroughWall();
  Use();
  // Without the tool in the bag the click must do nothing, even after some time.
  wall.ClickOnItem();
  Pass(1.2f);
  EXPECT_FALSE(wall.alreadyUsed());
  TapAll("UI", "ButtonCancel");

  Instantiate(Content::Get().Template("ItemsForInteract/burner"), Bag::Instance()->specialItemsContent);
  wall.OnInteract();
  TapAll("UI", "ButtonItem");
  Pass(4.5f);
  // The cutting still runs after 4.5 seconds and has ended by 4.9, when camera, hero and roof must
  // be back to normal.
  EXPECT_TRUE(InCloseUp() && level->At("ROOF").active());
  Pass(0.4f);
  EXPECT_FALSE(InCloseUp() || HeroIsLocked() || level->At("ROOF").active());
  EXPECT_LT(cornersThroughWall(), roundAbout);
  EXPECT_TRUE(Bag::Instance()->HaveSpecialItem("burner"));
}

TEST_F(StoryObjects, TheElevatorLeavesOnlyForAnotherOpenFloorWithNobodyWaiting) {
  ElevatorPanel& panel = Approach<ElevatorPanel>("ElevatorPanel", R"(ElevatorPanel._currFloor="1")");
  // A reference, so that the checks below see each later change.
  const std::string& destination = Hud().loadingPanel->nextScene;
  const auto choose = [&](std::string_view floor) {
    panel.OnInteract();
    Pass(0.7f);
    TapAll("UI", floor);
  };
  // A closed floor keeps the close-up and shows a hint, whereas choosing the current floor simply
  // ends it.
  choose("Floor2");
  EXPECT_TRUE(InCloseUp() && panel.ui->At("Tutorial").active());
  choose("Floor1");
  EXPECT_FALSE(InCloseUp());
  EXPECT_EQ(destination, "");

  LevelQuest& companion = AcceptedQuest("kesh_help");
  // Floor 0 is open, but the accepted quest holds the elevator back until it is completed.
  panel.ClickButtonSelectFloor(0);
  EXPECT_EQ(destination, "");

  companion.questStatus = LevelQuest::QuestStatus::Completed;
  panel.ClickButtonSelectFloor(0);
  EXPECT_EQ(destination, "Floor0");
  EXPECT_EQ(Preferences::GetInt("floor0_step9"), 1);
}

}  // namespace
}  // namespace vt
