/*
 * Checks loading, saving, settings and achievements through their windows, on top of the save
 * slots that SavesTest provides. The cases call the windows' click handlers directly and compare
 * the slots, the preferences and the running scene afterwards. Much of it concerns what must not
 * happen: a floor being left may no longer change or be saved, and a refused action leaves slots
 * and time as they were.
 */
#include "../state/saves/saves_test.h"
#include "game/interface/hud/game_ui.h"
#include "game/interface/menu/achievements_window.h"
#include "game/interface/menu/game_settings_window.h"
#include "game/interface/menu/load_game_window.h"
#include "game/interface/menu/loading_panel.h"
#include "game/interface/menu/save_game_window.h"
#include "game/kit/localisation/qolt_localizator.h"
#include "game/kit/widgets/content_selector.h"
#include "game/state/achievements_bd.h"
#include "game/world/cameras/game_camera.h"
#include "game/world/enemy/enemy.h"
#include "game/world/player/player_movement_controller.h"
#include "runtime/device/preferences.h"
#include "runtime/device/screen.h"
#include "runtime/ui/slider.h"

namespace vt {
namespace {

using testing::HasSubstr;

class MenuTest : public SavesTest {
protected:
  template <class Window>
  static Window& OfHud() {
    // Finds the window by its type among the HUD's children. The result is dereferenced at once,
    // so the HUD must contain such a window.
    return *GameUI::Instance()->object().GetInChildren<Window>();
  }
};

TEST_F(MenuTest, OnceALoadHasBegunTheOldFloorIsOver) {
  // The slot shows whole points, so 37.9 reads as 37, while the exact value is compared further
  // down.
  Hero().hp = 37.9f;
  Saver().SaveGame(1);
  // Sets a trap for the old floor: an enemy hunting the hero, the hero beside it and a coin at his
  // feet. If that floor went on living during the load, health would drop or credit would rise.
  Hub().At<Enemy>("//Doomed").SetTargetForSelf(Hero().object(), false);
  Hero().playerMovementController->TeleportAt(Hub().At("//Doomed").position());
  Hub().At("//Coin").SetPosition(Hero().object().position());
  // This reference turns false once the old hero is destroyed, which marks the end of his scene.
  const Ref<Player> oldHero = Hero();

  auto& window = OfHud<LoadGameWindow>();
  window.ShowWindow();
  EXPECT_EQ(window.content->At<Text>("Slot1/Info/Data/HP/_value").text, "37");
  EXPECT_EQ(window.content->At<Text>("Slot1/Info/Data/LVL/_value").text, "1");
  window.ClickOnSlot(2);
  EXPECT_FALSE(window.confirmPanel->active()) << "an empty slot";
  window.ClickOnSlot(1);
  OfHud<LoadingPanel>().tipsLocalizId.clear();
  window.ClickConfirmLoad();

  // A second load and two saves come too late. The scene, the working copy and the empty slot 2
  // show below that none of them took effect.
  OfHud<LoadingPanel>().StartLoadScene("MainMenu", LoadingPanel::kIntoMenu);
  Saver().SaveGame(2);
  Saver().SaveGameInCache();
  // Covers 5.9 seconds, setting the time scale back to 1 before each step, so a mere pause would
  // not protect the old floor.
  for (int i = 0; i < 59; ++i) {
    Time::SetScale(1);  // As an advert does that closes.
    Pass(0.1f);
  }
  ASSERT_TRUE(oldHero);
  EXPECT_EQ(oldHero->hp, 37.9f);
  EXPECT_EQ(Bag::Instance()->credit, 0);
  EXPECT_EQ(WorkingCopy().Read(), Slot(1).Read());
  EXPECT_FALSE(Loader().GetLoadGameSlotsData()[2].InUse());

  // Allows up to 20 further frames for the change of scene and stops as soon as the old hero is
  // gone.
  for (int frame = 0; frame < 20 && oldHero; ++frame) Step();
  EXPECT_FALSE(oldHero);
  EXPECT_EQ(Scenes::Get().activeName(), kScene);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MenuTest, ADamagedSlotIsShownAsSuchAndLoadsNothing) {
  Saver().SaveGame(1);
  // Emptying this one entry is enough for the slot to count as damaged.
  Slot(1).Write("p.assets", "");
  auto& window = OfHud<LoadGameWindow>();
  window.ShowWindow();
  EXPECT_TRUE(window.content->At("Slot1/Damaged").active());
  window.ClickOnSlot(1);
  window.ClickConfirmLoad();
  EXPECT_TRUE(window.object().active());
  EXPECT_FALSE(OfHud<LoadingPanel>().object().active());
}

TEST_F(MenuTest, TheSaveWindowAsksBeforeOverwritingAndStaysShutInAFight) {
  auto& window = OfHud<SaveGameWindow>();
  window.ShowWindow();
  EXPECT_TRUE(Time::Paused());
  // An empty slot is written without a question, and the game runs on at once.
  window.ClickOnSlot(3);
  EXPECT_FALSE(Time::Paused());
  EXPECT_EQ(Preferences::GetInt("ads_save_counter"), 1);

  // Differs from the 100 already saved, which tells apart a kept slot and an overwritten one.
  Hero().hp = 5;
  window.ShowWindow();
  EXPECT_TRUE(window.content->At("Slot3/Info").active() && window.content->At("Slot1/NoSave").active());
  window.ClickOnSlot(3);
  window.ClickCancelSave();
  EXPECT_EQ(Loader().GetLoadGameSlotsData()[3].hp, 100);
  window.ClickOnSlot(3);
  window.ClickConfirmSave();
  EXPECT_EQ(Loader().GetLoadGameSlotsData()[3].hp, 5);
  EXPECT_EQ(Preferences::GetInt("ads_save_counter"), 0);

  // An enemy that has the hero as its target counts as a fight, so the window refuses to open and
  // must not leave the game paused.
  Hub().At<Enemy>("//Doomed").SetTargetForSelf(Hero().object(), false);
  window.ShowWindow();
  EXPECT_FALSE(window.object().active() || Time::Paused());
  EXPECT_THAT(Notices(), HasSubstr("during a fight"));
}

TEST_F(MenuTest, SettingsReachTheRunningGameAndSurviveOddStoredValues) {
  // None of these stored values may keep the window from opening; choosing an element then
  // replaces the odd resolution with a proper one.
  Preferences::SetInt("GAME_FPS", 45);
  Preferences::SetInt("MobileResolution", 99);
  Preferences::SetInt("weapon_switcher_position", -7);
  auto& window = OfHud<GameSettingsWindow>();
  window.ShowWindow();
  EXPECT_TRUE(Time::Paused());

  window.selectorRenderQuality->SelectElement(4);
  EXPECT_EQ(Preferences::GetInt("MobileResolution"), 10);
  EXPECT_EQ(Screen::Get().renderScale, 1);
  window.SetFps(2);
  EXPECT_EQ(Preferences::GetInt("GAME_FPS"), 45);
  window.selectorTrasparentWall->SelectElement(0);
  EXPECT_FALSE(GameCamera::Instance()->At("WallDetector").active());
  window.selectorMiniAttackButton->SelectElement(0);
  EXPECT_FALSE(GameUI::Instance()->attackButtonMini->active());

  // The second code changes nothing: Korean stays in force, yet the selector closes as it does
  // after a valid choice.
  for (const char* code : {"kor", "ita"}) {
    window.ShowLanguageSelector();
    window.SelectLanguage(code);
    EXPECT_EQ(QOLTLocalizator::Instance()->currLanguage, Language::Korean);
    EXPECT_FALSE(window.languageSelector->active());
  }
}

TEST_F(MenuTest, TheAchievementsWindowListsOnlyEnabledOnes) {
  std::vector<Achievement>& all = AchievementsBD::Instance()->achievements;
  // One of three steps gives 33%. The second entry is disabled and is neither listed nor counted.
  // The third keeps its default target and shows 100%, so one of two is complete.
  all = {{.targetProgress = 3, .currProgress = 1}, {.enable = false, .currProgress = 1}, {.currProgress = 5}};
  auto& window =
      *Instantiate(Content::Get().Template("windows/AchievementsWindow"), GameUI::Instance()->object())
           .Get<AchievementsWindow>();
  window.ShowWindow();
  // Shown twice on purpose: the rows must be rebuilt, not added to those already there.
  window.ShowWindow();
  ASSERT_EQ(window.content->childCount(), 2);
  EXPECT_EQ(window.content->Child(0).At<Text>("TextProgress").text, "33%");
  EXPECT_EQ(window.content->Child(1).At<Text>("TextProgress").text, "100%");
  EXPECT_EQ(window.countText->text, "1 / 2");

  // With nothing to count, the total progress must come out as 0 rather than as a division by
  // zero.
  all.clear();
  window.UpdateWindow();
  EXPECT_EQ(window.countText->text, "0 / 0");
  EXPECT_EQ(window.totalProgressSlider->value(), 0);
}

}  // namespace
}  // namespace vt
