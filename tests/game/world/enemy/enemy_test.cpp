/*
 * Checks what monsters have in common: difficulty, noticing and alerting, being counted among the
 * hero's attackers, damage, death and its rewards, idling and stuns, and also the window that
 * presents a kind. Monsters are spawned from templates and then driven by hits, buffs or passing
 * time. The hero's list of attackers serves as the record of who hunts him, so many checks read
 * its size.
 */
#include "game/interface/windows/enemy_presentation_window.h"
#include "game/state/achievements_bd.h"
#include "game/state/battle_arena_buildings_bd.h"
#include "game/state/provider.h"
#include "game/world/enemy/buff.h"
#include "game/world/enemy/monster_test.h"
#include "game/world/enemy/player_detector.h"
#include "game/world/floor/level_engine.h"
#include "game/world/player/weapons/weapon_mastery.h"
#include "runtime/core/lists.h"
#include "runtime/physics/collider.h"
#include "runtime/render/mesh_view.h"

namespace vt {
namespace {

using EnemyTest = MonsterTest;
using testing::IsEmpty;
using testing::SizeIs;

// The achievement must exist, because the result of the search is dereferenced unchecked.
int Progress(std::string_view achievement) {
  return FindBy(AchievementsBD::Instance()->achievements, &Achievement::ident, achievement)->currProgress;
}

TEST_F(EnemyTest, TheDifficultyAddsAWholeBonusAtEachInitialisation) {
  using enum Provider::GameDifficult;
  // The figures fit a bonus of a quarter, a half and the whole, rounded down and added to maxHp
  // 25. Medium gives 25 + 6 = 31, then 31 + 7 = 38; Hard gives 25 + 12 = 37, then 37 + 18 = 55.
  // Easy leaves hp at 20 instead of filling it up to 25.
  const struct {
    Provider::GameDifficult difficulty;
    float hp, power, hpAgain;
  } cases[]{{Easy, 20, 4, 20}, {Medium, 31, 5, 38}, {Hard, 37, 6, 55}, {Epic, 50, 8, 100}};
  for (const auto& [difficulty, hp, power, hpAgain] : cases) {
    // The difficulty has to be set before the monster starts, since its first initialisation
    // happens by the end of the step below.
    Provider::Instance()->gameDifficult = difficulty;
    Enemy& enemy =
        *Spawn(
             R"(<Object use="Enemy/Enemy1" pos="0 0 15"><Enemy hp="20" maxHp="25" mainPower="4"/></Object>)")
             .Get<Enemy>();
    Step();
    EXPECT_EQ(enemy.hp, hp);
    EXPECT_EQ(enemy.mainPower, power);
    // A second initialisation builds on values that are already raised, so the bonus compounds.
    enemy.Initialize({});
    EXPECT_EQ(enemy.hp, hpAgain);
  }
}

TEST_F(EnemyTest, NoticesTheHeroOnlyInSightAndNeverLosesHim) {
  Object& wall = Wall({0, 1.5f, 2}, {6, 3, 0.5f});
  Enemy& enemy = Monster("Enemy1", {0, 0, 5});
  Pass(1);
  EXPECT_FALSE(enemy.currentTarget);
  // The detector lists who is near even behind a wall, while a target also needs a clear view.
  // This shows that the wall, and not the distance, kept him unnoticed.
  const auto& near = enemy.detector->Get<PlayerDetector>()->players;
  ASSERT_THAT(near, SizeIs(1)) << "He is near, only out of sight.";
  EXPECT_EQ(&near[0]->object(), &hero->object());

  wall.Hide();
  Pass(0.3f);
  EXPECT_EQ(enemy.currentTarget, &hero->object());

  // The wall stays hidden, and the hero is now far beyond where he was noticed; the monster must
  // cross z = 0 in pursuit.
  MoveHero({0, 0, -28});
  Pass(2);
  EXPECT_THAT(hero->attackers, SizeIs(1));
  EXPECT_LT(enemy.object().position().z, 0) << "It does not fall asleep on the hunt.";
}

TEST_F(EnemyTest, AnAlertSpreadsFromNeighbourToNeighbourButNotThroughWalls) {
  // The wall stands at x = -2, between the monster that is hurt at 0 and the one at -4. The others
  // stand 4 apart on the open side, so the last is reached by way of its neighbour.
  Wall({-2, 1.5f, 12}, {0.5f, 3, 6});
  Enemy& hurt = Monster("Enemy1", {0, 0, 12});
  Enemy& next = Monster("Enemy5", {4, 0, 12});
  Enemy& nextButOne = Monster("Enemy6", {8, 0, 12});
  Enemy& behindWall = Monster("Enemy1", {-4, 0, 12});

  // An empty attacker stands for damage that nobody dealt.
  hurt.Hit({}, 1, false);
  EXPECT_THAT(hero->attackers, IsEmpty()) << "A trap angers nobody.";

  hurt.Hit(hero->object(), 1, false);
  // No time passes after the hit, so the whole chain is alerted within the call.
  EXPECT_TRUE(next.currentTarget && nextButOne.currentTarget);
  EXPECT_FALSE(behindWall.currentTarget);
  EXPECT_THAT(hero->attackers, SizeIs(3));
}

TEST_F(EnemyTest, IsAnAttackerOnceAndOnlyWhileAliveAndShown) {
  Enemy& enemy = Monster("Enemy1", {0, 0, 15});
  enemy.SetTargetForSelf(hero->object(), false);
  // Setting the same target again must not list the monster twice.
  enemy.SetTargetForSelf(hero->object(), true);
  EXPECT_THAT(hero->attackers, SizeIs(1));
  enemy.object().Hide();
  EXPECT_THAT(hero->attackers, IsEmpty());
  enemy.object().Show();
  EXPECT_THAT(hero->attackers, SizeIs(1));
  enemy.Death();
  // A dead monster must refuse a new target, or the hero would keep an attacker that can no longer
  // be fought.
  enemy.SetTargetForSelf(hero->object(), false);
  EXPECT_THAT(hero->attackers, IsEmpty());
}

TEST_F(EnemyTest, ACriticalHitDealsHalfAsMuchAgainAndFlashes) {
  Enemy& enemy = Dummy({0, 0, 15});
  const MeshView& body = *enemy.object().GetInChildren<MeshView>();
  enemy.Hit(hero->object(), 10, true);
  // 10 × 1.5 = 15.
  EXPECT_EQ(DamageTo(enemy), 15);
  EXPECT_TRUE(GameUI::Instance()->criticalHitInformer->active());
  EXPECT_GT(body.flash.a, 0.5f);
  Pass(0.3f);
  EXPECT_EQ(body.flash.a, 0);
}

TEST_F(EnemyTest, AKillPaysOnceAndTheBodyBurnsAway) {
  // This death pays experience and building points too, but without a weapon it is no melee kill.
  // Hence the factor of two below for the points and for "kill_500", and one for "melee" and the
  // mastery.
  Monster("Enemy1", {5, 0, 15}).Death();  // Unarmed.
  EXPECT_EQ(Progress("melee"), 0);

  const Weapon& pickaxe = Equip(WeaponSlot::kPickaxe);
  GivePerk("Vampiric", 1);
  // Leaves room for healing, so that a perk that worked twice would show.
  hero->hp = 50;
  Enemy& enemy = Monster("Enemy1", {0, 0, 15});
  enemy.Hit(hero->object(), 500, false);
  // The second hit and the direct death find the monster already dead, and must pay nothing more.
  enemy.Hit(hero->object(), 500, false);
  enemy.Death();

  EXPECT_EQ(enemy.hp, 0);
  EXPECT_EQ(hero->currExp, 2 * enemy.exp);
  EXPECT_EQ(hero->buildingPoints, 2 * enemy.buildingPoints);
  EXPECT_EQ(hero->hp, 50 + hero->GetPerkEffectValue("Vampiric"));
  EXPECT_EQ(pickaxe.mastery->currProgress, 1);
  EXPECT_EQ(Progress("melee"), 1);
  EXPECT_EQ(Progress("kill_500"), 2);
  EXPECT_GT(TimeUntil([&] { return !enemy.object().active(); }), 1) << "The death clip has time to play.";
}

TEST_F(EnemyTest, IdlesAsItIsTold) {
  const Vec3 home{0, 0, 14};
  Enemy& wanderer = Monster("Enemy1", home);
  wanderer.idleBehaviour = Enemy::IdleBehaviour::Wander;
  Enemy& thinker = Monster("Enemy5", {12, 0, 0});
  thinker.idleBehaviour = Enemy::IdleBehaviour::FromAI;
  // Read from the monster after it has started, so that only later movement counts.
  const Vec3 thinkerHome = thinker.object().position();

  float farthest = 0;
  for (int i = 0; i < 600; ++i, Step())
    farthest = std::max(farthest, Distance(wanderer.object().position(), home));
  // The tolerance works both ways: in 600 steps the wanderer must get close to its radius and not
  // go far beyond it.
  EXPECT_NEAR(farthest, wanderer.wanderRadius, 0.4f);
  EXPECT_THAT(thinker.object().position(), IsNear(thinkerHome, 0.01f));
}

TEST_F(EnemyTest, StaysPutInTheEditor) {
  // The flag has to be set before the monster is spawned, so that its start already sees it.
  LevelEngine::Instance()->isEditorLevel = true;
  const Object& placed = Spawn(R"(<Object use="Enemy/Enemy1" pos="0 1 28" Enemy.idleBehaviour="Wander"/>)");
  Pass(3);
  // The exact height of 1 also shows that nothing has pulled it down to the floor.
  EXPECT_EQ(placed.position(), Vec3(0, 1, 28));
  EXPECT_TRUE(placed.Child(0).active());
}

TEST_F(EnemyTest, ASecondStunReplacesTheFirstAndStartsOver) {
  Upgrade& length = BattleArenaBuildingsBD::Instance()->buildings.at(1).upgrade1;
  // Raises the upgrade that lengthens the stun, so that the expected time differs from the plain
  // 2.5 seconds.
  length.IncreaseUpgradeStep();
  const Buff& stun = *Content::Get().Template("arena/Stun").Get<Buff>();
  Enemy& enemy = Monster("Enemy1", {0, 0, 15});
  enemy.SetTargetForSelf(hero->object(), false);
  Pass(0.5f);

  enemy.ApplyBuff(stun);
  const Vec3 caught = enemy.object().position();
  Pass(2);
  enemy.ApplyBuff(stun);
  EXPECT_EQ(enemy.buffsContainer->childCount(), 1);
  // The time runs from the second stun. Had the first one's clock gone on, 2 seconds would already
  // be used up.
  EXPECT_NEAR(TimeUntil([&] { return enemy.isWork; }), 2.5f + length.GetEffectValue(), 0.05f);
  EXPECT_THAT(enemy.object().position(), IsNear(caught, 0.1f));
  EXPECT_FALSE(enemy.GetBuff(stun.ident));
}

TEST_F(EnemyTest, ThePresentationShowsOneKindAndPausesUntilEscape) {
  auto& window = *GameUI::Instance()->object().GetInChildren<EnemyPresentationWindow>();
  window.ShowWindow("Enemy1");
  window.ShowWindow("Enemy5");
  Pass(0.5f);
  // The kinds stand in two places, in the window's content and on the pedestal, and both must show
  // just the latest one.
  for (const Object* kinds : {&window.At("Window/Content/ENEMIES"), &window.enemyPedestal->At("ENEMIES")}) {
    for (const Object& kind : kinds->children()) EXPECT_EQ(kind.activeInScene(), kind.name == "Enemy5");
  }
  EXPECT_TRUE(Time::Paused() && hero->playerMovementController->lockMovement);

  Hold(Key::Escape);
  Step();
  EXPECT_FALSE(window.object().active() || Time::Paused() || hero->playerMovementController->lockMovement);

  // A name without a kind must report an error before it pauses the game, or the player would be
  // stuck without a window.
  window.ShowWindow("Enemy");
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("Enemy"));
  EXPECT_FALSE(Time::Paused());
}

}  // namespace
}  // namespace vt
