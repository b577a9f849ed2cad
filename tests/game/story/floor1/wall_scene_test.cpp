/*
 * Plays the wall scene to its two endings. The fixture lays the wall, Begin runs the scene up to
 * its clock, and the tests win it by shots, lose it by time, or try to win after the time is up.
 */
#include "game/interface/tutorial/tutorial_ui.h"
#include "game/state/provider.h"
#include "game/story/floor1/floor1_test.h"
#include "game/story/floor1/qte_wall.h"
#include "game/story/floor1/qte_wall_ui.h"
#include "game/story/floor1/wall_qte_aim.h"
#include "game/world/enemy/enemy.h"

namespace vt {
namespace {

class WallScene : public Floor1Test {
protected:
  /// Plays up to the start of the clock.
  void Begin() {
    script.StartEnemyWallQte();
    Pass(8);
    ASSERT_TRUE(Time::Paused());
    Press(Key::Enter);
  }
  void WaitForAim(bool onMonster) {
    for (int frame = 0; frame < 300 && wall.aimObject->isAimed != onMonster; ++frame) Step();
  }
  // Costs the monster one point at most, since the second click must not count.
  void Shoot(bool onMonster) {
    WaitForAim(onMonster);
    panel.ClickAttack(true);
    panel.ClickAttack(true);  // Within the cooldown.
    Pass(0.35f);
  }
  bool MonsterIsLoose() const { return static_cast<bool>(level->Find("Enemy5")); }

  // Start must come first: members are initialised in this order, and the two below need the floor
  // it lays.
  Floor1& script = Start(R"(<Object use="Other/QTE_WALL" pos="10 0 0"/>)");
  QteWall& wall = level->At<QteWall>("INTERACT/QTE_WALL");
  QteWallUI& panel = *QteWallUI::Instance();
};

TEST_F(WallScene, IsWonByAimedShotsAndThePsiStrikeEvenOnEpic) {
  Provider::Instance()->gameDifficult = Provider::GameDifficult::Epic;
  Begin();
  // A miss takes nothing, so the loop still begins at 10.
  Shoot(false);
  for (int hitsLeft = 10; hitsLeft > 0; --hitsLeft) {
    ASSERT_EQ(wall.enemyHp, hitsLeft);
    Shoot(true);
  }
  Press(Key::Q);
  script.StartEnemyWallQte();
  Pass(4);
  EXPECT_EQ(Heard(), "after_qte_wall 0");
  EXPECT_THAT(Hero().object().position(), IsNear(wall.player->position(), 0.2f));

  script.StartEnemyWallQte();
  Pass(20);
  EXPECT_TRUE(wall.alreadyUsed() && Hero().object().active());
  EXPECT_FALSE(MonsterIsLoose() || Locked());
}

TEST_F(WallScene, IsLostAfterEighteenSecondsOfGameTime) {
  Begin();
  // Three seconds at scale 0 leave the clock alone: 20.8 seconds have passed at the check below,
  // of which 17.8 count.
  Time::SetScale(0);
  Pass(3);
  Time::SetScale(1);
  Pass(17.8f);
  EXPECT_TRUE(panel.clockRuns());
  Pass(2);
  ASSERT_TRUE(MonsterIsLoose());
  EXPECT_EQ(Hero().attackers.size(), 1u);
  EXPECT_FALSE(Locked());
  EXPECT_EQ(Heard(), "");
}

TEST_F(WallScene, NothingAfterTheClockHasStoppedBringsASecondEnding) {
  Begin();
  // With one point left, a late shot that counted would bring the monster to zero.
  wall.enemyHp = 1;
  Pass(17.5f);
  while (panel.clockRuns()) Step();
  wall.aimObject->SetAimed(true);
  wall.PlayerPistolShoot();
  Pass(0.2f);
  EXPECT_EQ(wall.enemyHp, 1);
  EXPECT_FALSE(panel.psiAttackButton->active());

  panel.ClickAttack(false);
  wall.EndQteSceneVictory();
  Pass(4);
  EXPECT_TRUE(MonsterIsLoose());
  EXPECT_EQ(Heard(), "");
}

}  // namespace
}  // namespace vt
