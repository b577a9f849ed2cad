/*
 * Checks the short-lived notices of the HUD and its quest list: toasts, the found card, subtitles,
 * the contents of a safe and the order of quests. The cases call the HUD objects directly and then
 * look at the children, colours and texts these produce. Timed notices are tested by passing time
 * around the moment at which they should vanish.
 */
#include "game/interface/hud/notification_informer.h"
#include "game/interface/hud/pickup_informer.h"
#include "game/interface/hud/quests_panel.h"
#include "game/state/level_quest.h"
#include "game/world/interact/safe_object.h"
#include "game/world/items/game_item.h"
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
    // One frame goes by first, so the list is read after the panel has had its update.
    Step();
    std::string listed;
    for (const Object& informer : Hud().questsPanel->object().children()) {
      for (const Object& sign : informer.At("Icon").children()) {
        // Only lit signs are written, each as name, colon, sign and a space, so a side quest reads
        // "album:? ".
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
  // An amount of zero is still written out with its sign.
  EXPECT_EQ(pickups.object().Child(0).At<Text>("Panel/_count").text, "+0");

  // With game time stopped the toasts must still run out, otherwise they would hang over a paused
  // game.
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

  // At this point "One" has half a second left. The new text must start its own three seconds: it
  // is still there two seconds on and gone after four. An old timer left running would hide it too
  // early.
  Hud().ShowFindCardInformer(6);
  Hud().ShowSubtitles("Two", 3);
  EXPECT_EQ(card.color, (Color{1, 1, 1}));
  EXPECT_EQ(card.shadowColor, kBlack);
  Pass(2);
  EXPECT_TRUE(Hud().findCardInformer->active() && Hud().subtitlesPanel->active());
  Pass(2);
  EXPECT_FALSE(Hud().findCardInformer->active() || Hud().subtitlesPanel->active());
}

TEST_F(Informers, ASafeShowsNoIconForAnEmptyPlaceAndPaysOnce) {
  SafeObject& safe = *Spawn(R"(<Object use="Other/Safe" pos="9 0 9"/>)").Get<SafeObject>();
  // The places hold nothing, item 0 and item 1, so the third icon must be that of
  // availableItems[1].
  safe.item1index = SafeObject::kNoItem;
  safe.item2index = 0;
  safe.item3index = 1;
  Hud().ShowSafeItemsInformer(safe);
  const Object& informer = *Hud().safeItemsInformer;
  EXPECT_FALSE(informer.At("ITEMS/0/IconBack/Icon").activeInScene());
  EXPECT_FALSE(informer.At("ITEMS/0").active());
  EXPECT_TRUE(informer.At("ITEMS/1").active());
  EXPECT_EQ(informer.At<Image>("ITEMS/2/IconBack/Icon").sprite, safe.availableItems[1]->itemIcon);

  Pass(0.5f);
  Press(Key::E);
  EXPECT_FALSE(informer.active());
  // The key has already emptied the safe. A second take must add nothing, so the count stays at
  // two, one for each filled place.
  Hud().SafeItemsInformerClickTake();
  EXPECT_EQ(world->Find("ITEMS_FROM_CHESTS")->childCount(), 2);
}

TEST_F(Informers, MainQuestsStandOnTopAndEachQuestIsListedOnce) {
  // A main quest goes in at the top, ahead of earlier main ones, while the side quest stays below
  // them.
  List("album", Kind::SideQuest);
  List("power", Kind::MainQuest);
  List("fuel/2", Kind::MainQuest);
  EXPECT_EQ(Listed(), "fuel/2:! power:! album:? ");

  // Listing a quest again moves it to its place as the newest instead of adding a second entry.
  List("power", Kind::MainQuest);
  List("power", Kind::MainQuest);
  for (int again = 0; again < 3; ++again) List("album", Kind::SideQuest);
  Hud().questsPanel->RemoveInformer("album");
  List("album", Kind::SideQuest, Status::ReadyToComplete);
  EXPECT_EQ(Listed(), "power:! fuel/2:! album:Complete ");

  Hud().questsPanel->RemoveInformer("fuel/2");
  // Idents such as "fuel/2" and ".." resemble object paths but must be taken as plain names; this
  // one matches no quest and removes nothing.
  Hud().questsPanel->RemoveInformer("..");
  // An update for a quest that is not listed must not add it.
  Hud().questsPanel->UpdateInformer({.questIdent = "unlisted"});
  EXPECT_EQ(Listed(), "power:! album:Complete ");
}

}  // namespace
}  // namespace vt
