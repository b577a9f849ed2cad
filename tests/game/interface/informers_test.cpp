#include "game/interface/hud/notification_informer.h"
#include "game/interface/hud/pickup_informer.h"
#include "game/interface/hud/quests_panel.h"
#include "game/state/level_quest.h"
#include "hud_test.h"

namespace vt {
namespace {

using Status = LevelQuest::QuestStatus;
using Kind = LevelQuest::QuestType;

class Informers : public HudTest {
protected:
  Informers() { StartFloor(); }

  static void List(const char* ident, Kind kind, Status status = Status::Accepted) {
    Hud().questsPanel->ShowQuestInformer({.questIdent = ident, .questType = kind, .questStatus = status},
                                         false);
  }
  /// Each listed quest with its sign, from the top.
  std::string Listed() {
    Step();
    std::string listed;
    for (const Object& informer : Hud().questsPanel->object().children()) {
      for (const Object& sign : informer.At("Icon").children()) {
        if (sign.active()) listed += fmt::format("{}:{} ", informer.name, sign.name);
      }
    }
    return listed;
  }
};

TEST_F(Informers, ToastsShowWhatTheyAreGivenAndLeaveEvenWhilePaused) {
  NotificationInformer& notices = *NotificationInformer::Instance();
  PickupInformer& pickups = *PickupInformer::Instance();
  notices.ShowInfo("Plain", NotificationInformer::ColorType::ErrorRed);
  notices.ShowInfo("Saved", NotificationInformer::ColorType::SuccesGreen, Sprite("mdi:check"));
  pickups.ShowInfo(Sprite("hud/ammo"), {1, 0, 1}, 0);

  EXPECT_EQ(notices.object().Child(0).At<Image>("Background").color, notices.colors[2]);
  EXPECT_FALSE(notices.object().Child(0).At("Background/Text/Icon").active());
  EXPECT_TRUE(notices.object().Child(1).At("Background/Text/Icon").active());
  EXPECT_EQ(pickups.object().Child(0).At<Text>("Panel/_count").text, "+0");

  Time::SetScale(0);
  Pass(4);
  EXPECT_EQ(notices.object().childCount() + pickups.object().childCount(), 0);
}

TEST_F(Informers, FreshNewsGetsItsFullTime) {
  const Image& card = Hud().findCardInformer->At<Image>("Card");
  Hud().ShowFindCardInformer(3);
  Hud().ShowSubtitles("One", 3.5f);
  EXPECT_EQ(card.color, (Color{1, 0, 0}));
  Pass(3);

  Hud().ShowFindCardInformer(6);
  Hud().ShowSubtitles("Two", 3);
  EXPECT_EQ(card.color, (Color{1, 1, 1}));
  EXPECT_EQ(card.shadowColor, kBlack);
  Pass(2);
  EXPECT_TRUE(Hud().findCardInformer->active() && Hud().subtitlesPanel->active());
  Pass(2);
  EXPECT_FALSE(Hud().findCardInformer->active() || Hud().subtitlesPanel->active());
}

TEST_F(Informers, MainQuestsStandOnTopAndEachQuestIsListedOnce) {
  List("album", Kind::SideQuest);
  List("power", Kind::MainQuest);
  List("fuel/2", Kind::MainQuest);
  EXPECT_EQ(Listed(), "fuel/2:! power:! album:? ");

  List("power", Kind::MainQuest);
  List("power", Kind::MainQuest);
  Hud().questsPanel->RemoveInformer("album");
  List("album", Kind::SideQuest, Status::ReadyToComplete);
  EXPECT_EQ(Listed(), "power:! fuel/2:! album:Complete ");

  Hud().questsPanel->RemoveInformer("fuel/2");
  Hud().questsPanel->RemoveInformer("..");
  Hud().questsPanel->UpdateInformer({.questIdent = "unlisted"});
  EXPECT_EQ(Listed(), "power:! album:Complete ");
}

}  // namespace
}  // namespace vt
