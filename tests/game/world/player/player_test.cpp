/*
 * Checks the hero's own numbers and his choice of target. Most tests set fields directly, call one
 * method such as Hit or AddExp, and read the fields back without letting a frame pass. The aiming
 * tests do need time to pass, because the detector and the target are refreshed as the game runs.
 */
#include "game/interface/windows/level_up_window.h"
#include "game/state/common.h"
#include "game/state/perks_bd.h"
#include "game/world/player/enemy_detector.h"
#include "game/world/player/perks/player_perk.h"
#include "hero_test.h"

namespace vt {
namespace {

using PlayerTest = HeroTest;

TEST_F(PlayerTest, SplitsAHitBetweenArmourAndHealth) {
  const struct {
    float armor, defence, evasion, damage, hpLeft, armorLeft;
  } cases[] = {
      {0, 0, -1, 20, 80, 0},  {10, 0, -1, 20, 90, 0},  {30, 0, -1, 20, 95, 15},
      {0, 20, -1, 10, 92, 0}, {0, -50, -1, 10, 90, 0}, {30, 0, 100, 20, 100, 30},
  };
  for (const auto& c : cases) {
    hero->hp = 100;
    hero->armor = c.armor;
    hero->defence = c.defence;
    hero->evasion = c.evasion;
    hero->Hit({}, c.damage, true);
    EXPECT_FLOAT_EQ(hero->hp, c.hpLeft) << "case " << &c - cases;
    EXPECT_FLOAT_EQ(hero->armor, c.armorLeft) << "case " << &c - cases;
  }
}

TEST_F(PlayerTest, DiesAtExactlyNoHealthAndOnlyOnce) {
  Object& panel = *GameUI::Instance()->deathPanel;
  hero->Hit({}, 99.5f, false);
  EXPECT_FALSE(hero->dead());
  hero->Hit({}, 0.5f, false);
  EXPECT_TRUE(hero->dead() && panel.active());

  // Hidden by hand, the panel would show a second death by opening again.
  panel.Hide();
  hero->armor = 5;
  hero->Hit({}, 10, false);
  EXPECT_FALSE(panel.active());
}

TEST_F(PlayerTest, GaugesStopAtTheirUpgradedMaxima) {
  hero->hpUpgardeStep = hero->energyUpgradeStep = hero->armorUpgradeStep = 2;
  hero->AddHealth(500, false);
  hero->AddArmor(500, false);
  hero->AddEnergy(500);
  EXPECT_EQ(Vec3(hero->hp, hero->mp, hero->armor), Vec3(140, 7, 90));
  // With true, health may pass the limit that has just held it at 140.
  hero->AddHealth(10, true);
  EXPECT_EQ(hero->hp, 150);
}

TEST_F(PlayerTest, GainsOneLevelAtATimeUntilTheTableEnds) {
  Common::Instance()->expToLevel = {25, 50};
  hero->expToLevel = 25;
  hero->AddExp(1000);
  // The 1000 would pay for both levels, yet one call grants one: 1000 - 25 leaves 975, and the
  // next threshold becomes 50.
  EXPECT_EQ(std::tuple(hero->currLevel, hero->currExp, hero->expToLevel), std::tuple(1, 975, 50));
  EXPECT_TRUE(GameUI::Instance()->levelUpWindow->object().active());

  // The next call reaches level 2; with the table used up, experience is then held at the last
  // threshold, 50.
  hero->AddExp(1);
  hero->AddExp(1);
  EXPECT_EQ(std::tuple(hero->currLevel, hero->currExp), std::tuple(2, 50));
}

TEST_F(PlayerTest, ImprovingAPerkReplacesItsEffect) {
  // The fixture leaves evasion at -1, which would shift the sum checked below.
  hero->evasion = 0;
  EXPECT_EQ(hero->GetPerkEffectValue("Evasion"), 0);
  for (const char* ident : {"Evasion", "StrongArmor"}) hero->AddPerk(*PerksBD::Instance()->GetPerk(ident), 0);

  for (const Ref<PlayerPerk> perk : hero->perksContainer->AllInChildren<PlayerPerk>()) {
    perk->effects.at(1) = 7.5f;
    // The old effect is taken off before the level rises, while currLevel still matches what was
    // added; otherwise the two would not cancel.
    perk->RemoveEffect();
    ++perk->currLevel;
    perk->ApplyEffect();
    EXPECT_THAT(perk->GetDescr(), testing::HasSubstr("7.5%"));
  }
  EXPECT_FLOAT_EQ(hero->evasion, 7.5f);
  // The same 7.5 percent is kept here as a fraction.
  EXPECT_FLOAT_EQ(hero->armorDefenceModificator, 0.075f);
  // The hero improves his own perk; the shared entry must stay at level 0.
  EXPECT_EQ(PerksBD::Instance()->GetPerk("Evasion")->currLevel, 0);
}

TEST_F(PlayerTest, AimsAtTheNearestEnemyInSightEvenUnarmed) {
  Enemy& near = Dummy({0, 0, 3});
  Enemy& far = Dummy({5, 0, 0});
  // The wall stands between the hero and the near enemy, leaving the farther one as the only
  // target in sight.
  Object& wall = Wall({0, 1, 1.5f}, {1, 2, 0.2f});
  Pass(0.5f);
  EXPECT_EQ(hero->currentTarget, &far.object());

  wall.Hide();
  Pass(0.3f);
  EXPECT_EQ(hero->currentTarget, &near.object());
  EXPECT_TRUE(near.At("[SPECIAL]/_SELECTION_MARKER_").active());
  EXPECT_FALSE(far.At("[SPECIAL]/_SELECTION_MARKER_").active());
}

TEST_F(PlayerTest, ForgetsEnemiesThatAreHiddenOrDead) {
  Enemy& front = Dummy({0, 0, 3});
  Enemy& behind = Dummy({0, 0, 5});
  // Two frames follow the hiding and the showing, so the detector can notice both changes.
  front.object().Hide();
  Step(2);
  front.object().Show();
  Step(2);
  EXPECT_EQ(hero->enemyDetector->nearby().size(), 2) << "Coming back into range, it is not listed twice.";
  Pass(0.3f);
  front.object().Hide();
  Pass(0.3f);
  EXPECT_EQ(hero->currentTarget, &behind.object());

  behind.Death();
  // No frame runs after the death, so the target must be dropped at once.
  EXPECT_FALSE(hero->currentTarget);
}

}  // namespace
}  // namespace vt
