/*
 * Drives the map, supplies, pause and rating windows by key presses, clicks and passed time, then
 * checks what they leave behind in the hero, the bag, the preferences and the reported events.
 * Each fixture hands its window's name to WindowTest, and the cases read the window's parts by
 * path. Several cases close a window and open it again, because what has to survive, or be
 * forgotten, only shows on the second opening.
 */
#include "game/interface/windows/full_map_window.h"
#include "game/interface/windows/rate_me.h"
#include "game/interface/windows/supplies_window.h"
#include "game/state/documents_bd.h"
#include "game/world/cameras/full_map_camera.h"
#include "game/world/cameras/game_camera.h"
#include "game/world/cameras/mini_map_camera.h"
#include "game/world/enemy/enemy.h"
#include "game/world/player/player_movement_controller.h"
#include "runtime/device/preferences.h"
#include "runtime/render/camera.h"
#include "runtime/ui/button.h"
#include "runtime/ui/slider.h"
#include "window_test.h"

namespace vt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FullMap : public WindowTest {
protected:
  FullMap() : WindowTest("FullMapWindow") {}

  // Page texts are the head followed by a page number counted from zero, so "Log" with two pages
  // holds "Log0" and "Log1".
  static void AddDocument(const std::string& head, int pages, bool read) {
    DocumentBdItem& item = DocumentsBD::Instance()->bd.emplace_back(DocumentBdItem{.alreadyReaded = read});
    item.document.head.SetTextViaIndex(0, head);
    for (int page = 0; page < pages; ++page)
      item.document.pages.emplace_back().SetTextViaIndex(0, head + ToText(page));
  }

  FullMapCamera& camera = *FullMapCamera::Instance();
};

TEST_F(FullMap, HoldsTheGameAndSwapsTheCamerasWhileItIsOpen) {
  // Two full rounds are played, so a state that closing failed to restore would show up in the
  // second one.
  for (const Key key : {Key::M, Key::Escape, Key::M, Key::Escape}) {
    Press(key);
    Step();
    const bool open = key == Key::M;
    EXPECT_EQ(window.active(), open);
    EXPECT_EQ(Time::Paused(), open);
    EXPECT_EQ(Hero().playerMovementController->lockMovement, open);
    EXPECT_EQ(camera.camera->running(), open);
    EXPECT_EQ(MiniMapCamera::Instance()->running(), !open);
  }
}

TEST_F(FullMap, PansWithThePointerAndRemembersItsZoom) {
  Press(Key::M);
  Pass(0.3f);
  EXPECT_EQ(camera.camera->orthographicSize, 55);
  const Vec3 hero = Hero().object().position();
  // The view follows the pointer like a sheet being pulled: a drag of (100, -40) pixels moves the
  // camera target by -100 in x and +40 in z, each times moveCameraSpeed.
  const Vec3 dragged = hero + Vec3(-100, 0, 40) * window.Get<FullMapWindow>()->moveCameraSpeed;
  Drag({800, 500}, {900, 460});
  // Choosing the map again must leave the dragged view alone; only the centre button brings it
  // back to the hero.
  Click("ButtonMap");
  EXPECT_THAT(camera.target->position(), IsNear(dragged, 0.01f));
  Click("ButtonCenter");
  EXPECT_THAT(camera.target->position(), IsNear(hero, 0.01f));

  Part("Zoom").Get<Slider>()->SetValue(30);
  EXPECT_EQ(Preferences::GetFloat("full_map_zoom"), 30);
  Press(Key::Escape);
  // Changed while the window is shut, so the 80 below can only come from reading the preference
  // again on opening.
  Preferences::SetFloat("full_map_zoom", 80);
  Press(Key::M);
  EXPECT_EQ(camera.camera->orthographicSize, 80);
}

TEST_F(FullMap, ListsAllCardsButTheGoldOneAndTheTimeWithoutDays) {
  // The gold card is the only one given here, and the list still counts as empty.
  bag.goldCard = 1;
  // 3725.4 seconds are one hour, two minutes and 5.4 seconds; the fraction is dropped.
  provider.gameTime = 3725.4f;
  Press(Key::M);
  EXPECT_TRUE(Shown("NONE"));
  EXPECT_EQ(TextOf("Time/Text"), "Time played: 01:02:05");

  Press(Key::Escape);
  bag.redCard = 2;
  // 90000 seconds are 25 hours. The full day of 86400 falls away and 3600 seconds remain, shown as
  // one hour.
  provider.gameTime = 90000;
  Press(Key::M);
  EXPECT_FALSE(Shown("NONE") || Shown("BlueCard"));
  EXPECT_TRUE(Shown("RedCard"));
  EXPECT_EQ(TextOf("Time/Text"), "Time played: 01:00:00");
}

TEST_F(FullMap, PagesThroughTheDocumentsThatHaveBeenRead) {
  AddDocument("Log", 2, true);
  AddDocument("Unread", 1, false);
  AddDocument("Note", 1, true);
  Press(Key::M);
  Click("ButtonDocuments");
  const Object& list = Part("List/Viewport/Content");
  // The unread document is left out, which puts "Log" at index 0 and "Note" at index 1.
  ASSERT_EQ(list.childCount(), 2);
  EXPECT_FALSE(Shown("ButtonNext"));

  Click(list.Child(0));
  Click("ButtonNext");
  EXPECT_EQ(TextOf("Page"), "Log1");
  Click(list.Child(1));
  EXPECT_EQ(TextOf("Page"), "Note0");
  // "Note" has a single page, so there is nothing to turn to, and the selection mark must have
  // left "Log".
  EXPECT_FALSE(list.Child(0).At("_active").active() || Shown("ButtonNext"));

  Press(Key::Escape);
  Press(Key::M);
  // A reopened window starts on the map again, and the page read before is forgotten.
  EXPECT_TRUE(Shown("Map") && Shown("ButtonMap/_active"));
  Click("ButtonDocuments");
  EXPECT_EQ(TextOf("Page"), "");
}

class Supplies : public WindowTest {
protected:
  Supplies() : WindowTest("SuppliesWindow") { StartServices(); }
};

TEST_F(Supplies, EachOfferPaysItsAmountAndCountsDown) {
  Hero().hp = 90;
  Hero().mp = Hero().armor = 0;
  Gun(WeaponSlot::kAutomat).canEquip = true;
  Gun(WeaponSlot::kPistol).bagAmmo = Gun(WeaponSlot::kAutomat).bagAmmo = 0;
  Press(Key::B);
  // Nothing here makes the shotgun available, whereas the automat was given canEquip and its offer
  // is claimed below.
  EXPECT_FALSE(Shown("BonusShotgunAmmo"));
  for (const char* button :
       {"HealthButton", "ManaButton", "DefenceButton", "PistolAmmo", "AutomatAmmo", "BlockInterstitial"})
    Click(fmt::format("Bonus{}", button));

  // Vec3 merely packs the three numbers into one comparison: health rises from 90 to 100, mana
  // from 0 to 1 and armor from 0 to 25.
  EXPECT_EQ(Vec3(Hero().hp, Hero().mp, Hero().armor), Vec3(100, 1, 25));
  EXPECT_EQ(Gun(WeaponSlot::kPistol).bagAmmo, 15);
  EXPECT_EQ(Gun(WeaponSlot::kAutomat).bagAmmo, 25);
  EXPECT_EQ(TextOf("BonusHealthButton/_count"), "Remaining: 19 / 20");
  EXPECT_EQ(provider.adRewardAutomatLeft, 14);
  // The last offer switches interstitials off and then has no more use, so it hides itself.
  EXPECT_FALSE(provider.CanShowInterstitial() || Shown("BonusBlockInterstitial"));

  // Six claims give six events in the order of the clicks: index 2 is the armor, 3 the pistol and
  // 5 the advert block.
  const std::vector<std::string> events = Logged();
  ASSERT_EQ(events.size(), 6);
  EXPECT_EQ(events[2], R"(reward_from_supplies_panel{"status":"armor"})");
  EXPECT_EQ(events[3], R"(reward_from_supplies_panel{"weapon":"pistol"})");
  EXPECT_EQ(events[5], R"(reward_from_supplies_panel{"other":"ads"})");
}

TEST_F(Supplies, NothingIsGivenWhenFullSpentOrUnknown) {
  Hero().armor = 0;
  provider.adRewardArmorLeft = 0;
  Press(Key::B);
  Click("BonusHealthButton");
  EXPECT_TRUE(Shown("NoNeed"));
  EXPECT_EQ(provider.adRewardHpLeft, 20);

  // Sent straight to the window, past any button state, so the handler itself has to refuse a
  // spent allowance and a name it does not know.
  window.Send("GetBonus", "armor");
  window.Send("GetBonus", "cake");
  EXPECT_EQ(Hero().armor, 0);
  EXPECT_EQ(provider.adRewardArmorLeft, 0);
  EXPECT_TRUE(Shown("BonusDefenceButton/LIMIT"));
  EXPECT_THAT(Logged(), IsEmpty());
}

class Pause : public WindowTest {
protected:
  // Puts one enemy under ENEMY, so that the kill and toggle buttons have something to act on.
  Pause()
      : WindowTest("PauseMenu", R"(<Edit path="ENEMY"><Object use="Enemy/Enemy1" pos="25 0 25"/></Edit>)") {}
};

TEST_F(Pause, KeepsTheCameraDistanceAndServesTesters) {
  Press(Key::Escape);
  EXPECT_TRUE(Time::Paused());
  // Opening the menu must not store a zoom by itself; the key appears once the slider is moved.
  EXPECT_FALSE(Preferences::Has(GameCamera::kZoomSetting));
  Part("CameraDistance").Get<Slider>()->SetValue(13);
  EXPECT_EQ(Preferences::GetFloat(GameCamera::kZoomSetting), 13);

  Click("ShowTesting");
  Click("ToggleMiniMap");
  EXPECT_FALSE(MiniMapCamera::Instance()->object().Child(0).active());
  Click("ButtonKillEnemies");
  EXPECT_TRUE(level.GetInChildren<Enemy>()->dead());
  Click("ToggleEnemies");
  EXPECT_FALSE(level.At("ENEMY").active());

  Click("ButtonMainMenu");
  // One Escape leaves the menu altogether, even from the main menu question, and the next opens it
  // without that question still standing.
  Press(Key::Escape);
  EXPECT_FALSE(Time::Paused());
  Press(Key::Escape);
  EXPECT_FALSE(Shown("ConfirmPanel"));
}

class Rating : public WindowTest {
protected:
  Rating() : WindowTest("RateMe") {
    StartServices();
    // The members below are initialised before this body runs, so rating can already be used. The
    // reason "boss" comes back later in the reported event.
    rating.ShowRateMePanel("boss");
  }

  RateMe& rating = *Hud().rateMePanel;
  Object& reminder = Hud().At("Main/ButtonShowRateMePanel");
};

TEST_F(Rating, NeedsAStarAndPaysAfterAWait) {
  // Without a chosen star, confirming must not start the wait.
  rating.ConfirmRateAndroid();
  EXPECT_FALSE(Shown("Delay"));
  Click("Stars/4");
  // The later choice replaces the earlier one: star 3 goes dark again and 2 is what gets reported.
  Click("Stars/2");
  EXPECT_FALSE(Shown("Stars/3/Lit"));
  Click("ButtonRate");
  // The reward falls between 5.3 and 5.7 seconds after the rating, hence the check on either side.
  Pass(5.3f);
  EXPECT_EQ(bag.credit, 0);
  Pass(0.4f);
  EXPECT_EQ(bag.credit, 200);
  EXPECT_EQ(Preferences::GetInt("RATE_ME"), 2);
  EXPECT_TRUE(Hud().At("Main/CheckPointInformer").active());
  EXPECT_THAT(Reported(), ElementsAre(R"(rate_us{"show_reason":"boss","rate_result":2})"));

  Click("ButtonTake");
  EXPECT_FALSE(Time::Paused());
}

TEST_F(Rating, LaterLeavesAButtonWhichARefusalDoesNotRemove) {
  Click("ButtonLater");
  EXPECT_TRUE(RateMe::Unanswered());
  EXPECT_EQ(Preferences::GetInt("RATE_ME_REMEMBER"), 1);

  Click(reminder);
  Click("ButtonReject");
  EXPECT_EQ(Preferences::GetInt("RATE_ME"), 1);
  EXPECT_EQ(Preferences::GetInt("RATE_ME_REMEMBER"), 0);
  EXPECT_TRUE(reminder.active());
  // The list holds exactly one event, so putting the question off reported nothing, and the reason
  // names the button that reopened the panel.
  EXPECT_THAT(Reported(), ElementsAre(R"(rate_us{"show_reason":"hud_button","rate_result":0})"));
}

}  // namespace
}  // namespace vt
