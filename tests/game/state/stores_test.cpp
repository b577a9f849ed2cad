/*
 * Checks the rules of the long-lived stores by filling their public fields and then calling their
 * methods. Variables and quests are replaced outright, so those results depend only on the entries
 * written in the test, while achievements come from the stocked catalogue. A floor is started
 * where the outcome has to appear in the scene, such as a roof shown by a quest's event or an
 * achievement's panel.
 */
#include "game/interface/hud/game_ui.h"
#include "game/state/achievements_bd.h"
#include "game/state/common.h"
#include "game/state/global_vars.h"
#include "game/state/quests_bd.h"
#include "game/state/upgrade.h"
#include "game/world/floor/level_engine.h"
#include "runtime/core/lists.h"
#include "runtime/device/preferences.h"
#include "runtime/device/screen.h"
#include "support/game_test.h"

namespace vt {
namespace {

using Stores = GameTest;
using enum LevelQuest::QuestStatus;

TEST_F(Stores, AnUpgradeStartsWithoutEffectAndStopsAtItsLastStep) {
  // With no steps to buy, an empty upgrade already counts as finished.
  EXPECT_TRUE(Upgrade{}.IsMaxUpgrade());
  Upgrade upgrade{.values = {5, 9}, .price = {10, 20}};
  EXPECT_EQ(upgrade.GetEffectValue(), 0);
  upgrade.IncreaseUpgradeStep();
  // After one step the price is that of the next one, price[1] = 20. After two steps the effect is
  // values[1] = 9, and the third increase must not run past the end.
  EXPECT_EQ(upgrade.GetUpgradePrice(), 20);
  upgrade.IncreaseUpgradeStep();
  upgrade.IncreaseUpgradeStep();
  EXPECT_EQ(upgrade.GetEffectValue(), 9);
}

TEST_F(Stores, AStoryVariableTakesOnlyValuesOfItsOwnKind) {
  GlobalVars& vars = *GlobalVars::Instance();
  // Two entries share an ident on purpose: reads and writes go to the first, and the second keeps
  // its 7.
  vars.vars = {{.ident = "step"}, {.ident = "step", .intValue = 7}};
  vars.SetVarValue("step", 2);
  // A float for a whole-number variable and a name in the wrong case both throw, and the stored 2
  // survives.
  EXPECT_THROW(vars.SetVarValue("step", 3.0f), Error);
  EXPECT_THROW(vars.SetVarValue("Step", 3), Error);
  EXPECT_EQ(vars.GetIntValue("step"), 2);
  EXPECT_EQ(vars.vars[1].intValue, 7);
}

TEST_F(Stores, AtItsTargetASideQuestWaitsAndAMainQuestSendsItsEvent) {
  Object& level = StartFloor();
  // Hidden first, so that finding it active at the end proves the ShowRoof event arrived.
  level.At("ROOF").Hide();
  QuestsBD& quests = *QuestsBD::Instance();
  quests.bd = {{.questIdent = "side", .questType = LevelQuest::QuestType::SideQuest, .targetProgress = 100},
               {.questIdent = "main", .eventAfterComplete = "ShowRoof"}};
  quests.bd[0].questText.engText = "Hunt";

  // Progress before acceptance is dropped: had the 50 counted, the later 98 would have reached the
  // target instead of showing 98/100.
  quests.AddQuestProgress("side", 50);
  quests.AcceptQuest("side");
  quests.AddQuestProgress("side", 98);
  EXPECT_EQ(quests.bd[0].GetQuestText(), "Hunt [98/100]");
  // 98 + 5 would be 103, but progress is held at the target of 100.
  quests.AddQuestProgress("side", 5);
  EXPECT_EQ(quests.bd[0].currProgress, 100);
  EXPECT_EQ(quests.GetQuestStatus("side"), ReadyToComplete);

  quests.AcceptQuest("main");
  quests.AddQuestProgress("main", 1);
  EXPECT_EQ(quests.GetQuestStatus("main"), Completed);
  EXPECT_TRUE(level.At("ROOF").active());
}

TEST_F(Stores, AnAchievementIsAnnouncedOnceAndOnlyWhenEnabled) {
  StartFloor();
  Object& informer = *GameUI::Instance()->achievementInformer;
  AchievementsBD& catalogue = *AchievementsBD::Instance();
  catalogue.achievements[0].enable = false;
  catalogue.AddAchievementsProgress(catalogue.achievements[0].ident, 9);
  EXPECT_FALSE(informer.active());

  catalogue.AddAchievementsProgress("z_2", 9);
  EXPECT_TRUE(informer.active());
  // Hidden by hand, so a second announcement would be noticed. Progress also stays at 2 after 9
  // and 1 were added.
  informer.Hide();
  catalogue.AddAchievementsProgress("z_2", 1);
  EXPECT_FALSE(informer.active());
  EXPECT_EQ(FindBy(catalogue.achievements, &Achievement::ident, "z_2")->currProgress, 2);
  EXPECT_EQ(catalogue.GetCompletedAchievementsCount(), 1);
}

TEST_F(Stores, TheFirstLaunchChoosesDeviceSettingsAndLaterOnesKeepThem) {
  Pass(0.6f);
  EXPECT_EQ(Screen::Get().targetFrameRate, 30);
  EXPECT_FLOAT_EQ(Screen::Get().renderScale, 0.8f);
  EXPECT_EQ(Preferences::GetInt("settings_screen_aspect_ratio"), 1);

  Preferences::SetInt("MobileResolution", 9999);
  // Replaces the whole world while the preferences remain, which makes this a later launch. The
  // screen size is set before the provider is created, so the stores start up on an 800 by 600
  // screen.
  world.emplace();
  Screen::Get().size = {800, 600};
  Instantiate(Content::Get().Template("state/Provider"));
  Pass(0.6f);
  EXPECT_EQ(Common::Instance()->startMobileResolution.x, 1280);
  EXPECT_EQ(Screen::Get().renderScale, 1);
}

}  // namespace
}  // namespace vt
