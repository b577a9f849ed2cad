/*
 * Checks how the different monsters fight: when a blow counts, how much warning comes before it,
 * what walls do to a hunt, and what the special attacks do. Hunters are spawned north of the hero
 * with him as their target. The tests then follow an attack through the monster's isBusy flag,
 * which is set from the start of the attack until it has recovered, and read the damage as the
 * hero's missing health.
 */
#include "game/world/enemy/monsters.h"

#include "game/world/enemy/monster_test.h"
#include "runtime/animation/animator.h"

namespace vt {
namespace {

class MonstersTest : public MonsterTest {
protected:
  /// One that is after the hero from due north of him.
  Enemy& Hunter(std::string_view kind, float distance) {
    Enemy& enemy = Monster(kind, {0, 0, distance});
    enemy.SetTargetForSelf(hero->object(), false);
    return enemy;
  }
  // Returns at once if the monster is already busy, so a test that wants the next attack must wait
  // for recovery first.
  void AwaitAttack(const Enemy& enemy) {
    TimeUntil([&] { return enemy.isBusy; });
  }
  float AwaitRecovery(const Enemy& enemy) {
    return TimeUntil([&] { return !enemy.isBusy; });
  }
  // The distance counts from where the monster stands now, as it has walked since it was spawned.
  void StandBackFrom(const Enemy& enemy, float distance) {
    MoveHero(enemy.object().position() - kForward * distance);
  }
};

TEST_F(MonstersTest, ABlowIsJudgedWhenItLands) {
  Enemy& ripper = Hunter("Enemy1", 5);
  const Enemy1_AI& ai = *ripper.Get<Enemy1_AI>();
  AwaitAttack(ripper);
  // The hero stands at the origin, so the monster's z is its distance from him.
  EXPECT_NEAR(ripper.object().position().z, ai.mainAttackDistance, 0.1f);
  // The blow reaches a little beyond the distance at which it starts: 0.15 more is still hit, 0.3
  // more is not.
  StandBackFrom(ripper, ai.mainAttackDistance + 0.15f);
  AwaitRecovery(ripper);
  EXPECT_EQ(HeroWounds(), ripper.mainPower);

  EXPECT_NEAR(TimeUntil([&] { return ripper.isBusy; }), ai.mainAttackCooldown, 0.05f);
  StandBackFrom(ripper, ai.mainAttackDistance + 0.3f);
  AwaitRecovery(ripper);
  // The wounds add up over the test, so an unchanged total means a miss.
  EXPECT_EQ(HeroWounds(), ripper.mainPower) << "He stepped out of reach.";

  AwaitAttack(ripper);
  ripper.Death();
  Pass(1);
  EXPECT_EQ(HeroWounds(), ripper.mainPower) << "It died in mid-swing.";
}

TEST_F(MonstersTest, EveryFirstAttackIsShownAndCanBeRunFromAfterAMoment) {
  constexpr float kReactionTime = 0.2f;
  for (const auto& [kind, escape] :
       {std::pair{"Enemy1", Key::S}, {"Enemy4", Key::D}, {"Enemy5", Key::S}, {"Enemy6", Key::S}}) {
    SCOPED_TRACE(kind);
    // He ran away from the previous kind and has to be brought back.
    MoveHero(Vec3(0));
    Enemy& enemy = Hunter(kind, 8);
    AwaitAttack(enemy);
    const auto shown = [&](const char* path) {
      // Find comes first, so that a kind without this warning counts as not showing it.
      return enemy.object().Find(path) && enemy.At(path).activeInScene();
    };
    EXPECT_TRUE(shown("//Warning") || shown("//SlamWarning"));
    Pass(kReactionTime);
    Hold(escape, 1.5f);
    EXPECT_EQ(HeroWounds(), 0);
    EXPECT_FALSE(shown("//Warning") || shown("//SlamWarning"));
    enemy.object().Destroy();
    Pass(0.5f);
  }
}

TEST_F(MonstersTest, OneThatIsShutOutHurtsNobodyAndGivesUp) {
  // At a width of 400 there is no way round; the 24 of the next test leave one.
  Wall({0, 1.5f, 1}, {400, 3, 0.4f});
  for (const char* kind : {"Enemy1", "Enemy4", "Enemy5"}) {
    SCOPED_TRACE(kind);
    const Enemy& enemy = Hunter(kind, 1.8f);
    EXPECT_FALSE(hero->attackers.empty());
    Pass(4);
    EXPECT_EQ(HeroWounds(), 0);
    EXPECT_TRUE(hero->attackers.empty());
    enemy.object().Destroy();
  }
}

TEST_F(MonstersTest, OneThatHasAWayRoundAWallTakesIt) {
  Wall({0, 1.5f, 1}, {24, 3, 0.4f});
  const Enemy& ripper = Hunter("Enemy1", 1.8f);
  TimeUntil([&] { return HeroWounds() > 0; });
  // Below z = 1 it is on the hero's side of the wall, so it did not strike through it.
  EXPECT_LT(ripper.object().position().z, 1);
}

TEST_F(MonstersTest, SpitHitsAStandingHeroFromNearAndFar) {
  for (const float distance : {1.5f, 4.0f, 9.0f}) {
    // Each distance starts with full health, so that the wounds are those of one spit.
    hero->hp = hero->GetMaxHP();
    Enemy& spitter = Hunter("Enemy4", distance);
    AwaitAttack(spitter);
    Pass(1.8f);
    EXPECT_EQ(HeroWounds(), spitter.mainPower) << distance;
    spitter.Death();
  }
}

TEST_F(MonstersTest, TheCrusherSlamsHarderAndOnlyOnceItHasCooledDown) {
  Enemy& crusher = Hunter("Enemy5", 2);
  const Enemy5_AI& ai = *crusher.Get<Enemy5_AI>();
  TimeUntil([&] { return crusher.animator->StateName() == "SecondAttack"; });
  // Ordinary blows may have landed before the slam began; they must not count.
  hero->hp = hero->GetMaxHP();
  StandBackFrom(crusher, ai.secondAttackDistance + 0.4f);
  TimeUntil([&] { return HeroWounds() > 0; });
  EXPECT_EQ(HeroWounds(), crusher.mainPower * 1.5f);
  EXPECT_NEAR(AwaitRecovery(crusher), 1, 0.05f);
  // Asked repeatedly, because a choice that varies could be right once by luck while the slam is
  // still cooling down.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(ai.GetAttackType(), Enemy5_AI::kMainAttack);
}

TEST_F(MonstersTest, ACrusherHiddenWhileItRecoversFightsOnWhenShown) {
  Enemy& crusher = Hunter("Enemy5", 2);
  TimeUntil([&] { return HeroWounds() > 0; });
  crusher.object().Hide();
  Step();
  crusher.object().Show();
  hero->hp = hero->GetMaxHP();
  // The wait itself is the check: it fails if no blow lands within its limit.
  TimeUntil([&] { return HeroWounds() > 0; });
}

TEST_F(MonstersTest, TheBloaterBurstsOnAHeroWhoIsNear) {
  Monster("Enemy6", {0, 0, 3}).Death();
  EXPECT_EQ(HeroWounds(), 0);
  // The burst reaches 2.7 but not 3, and does its damage within the call to Death.
  Enemy& near = Monster("Enemy6", {2.7f, 0, 0});
  near.Death();
  EXPECT_EQ(HeroWounds(), 10);
  EXPECT_FALSE(near.object().active());
}

TEST_F(MonstersTest, ADeadHeroIsLeftAlone) {
  Enemy& ripper = Hunter("Enemy1", 1.5f);
  hero->Death();
  // The hero's death may leave time slowed or stopped; the monster needs normal time to show that
  // it does not attack.
  Time::SetScale(1);
  Pass(0.3f);
  EXPECT_FALSE(ripper.isBusy);
}

}  // namespace
}  // namespace vt
