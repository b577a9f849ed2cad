/*
 * Moves the hero in two ways, by held keys through his movement controller and along waypoints
 * through PathMover, and compares where he ends up on the ground. Path walks also touch the
 * movement lock and the agent's speed, so the tests check that both are left as the caller asked.
 */
#include "game/world/cameras/game_camera.h"
#include "game/world/player/path_mover.h"
#include "game/world/player/player_movement_controller.h"
#include "hero_test.h"
#include "runtime/navigation/nav_agent.h"

namespace vt {
namespace {

class MovementTest : public HeroTest {
protected:
  Vec3 Place() const { return Flat(hero->object().position()); }

  // These members are initialised after the HeroTest constructor has run, so hero is already set.
  PlayerMovementController& legs = *hero->playerMovementController;
  PathMover& mover = *hero->Get<PathMover>();
  // The path turns two corners, from (3, 0, 0) to (3, 0, 3) to (0, 0, 3), and A faces along +x.
  WaypointsPath& path = *Spawn(R"(<Object><WaypointsPath wayPoints="A, B, C"/>
      <Object name="A" pos="3 0 0" rot="0 90 0"/><Object name="B" pos="3 0 3"/><Object name="C" pos="0 0 3"/>
    </Object>)")
                             .Get<WaypointsPath>();
};

TEST_F(MovementTest, RunsWalksAndStandsWhileLocked) {
  Hold(Key::W, 1);
  EXPECT_THAT(Place(), IsNear(Vec3(0, 0, 4), 0.1f));
  legs.SetWalkMode();
  // Running covers 4 units in a second and walking 1.6, so a second of walking back ends at 4 -
  // 1.6 = 2.4.
  Hold(Key::S, 1);
  EXPECT_THAT(Place(), IsNear(Vec3(0, 0, 2.4f), 0.1f));
  legs.LockMovement();
  Hold(Key::D, 1);
  EXPECT_THAT(Place(), IsNear(Vec3(0, 0, 2.4f), 0.1f));
}

TEST_F(MovementTest, ATurningCameraBendsARunOnlyAfterAStop) {
  GameCamera& camera = *GameCamera::Instance();
  Hold(Key::W, 0.5f);
  // From far to the west, the camera's forward is nearly +x, but the run under way must keep its
  // old heading up to z 4.
  camera.object().SetPosition({-100, 5, 4});
  camera.SetFixedCameraType();
  Hold(Key::W, 0.5f);
  EXPECT_THAT(Place(), IsNear(Vec3(0, 0, 4), 0.1f));
  // One frame with no key held ends the run, so the next press takes its direction from the
  // camera.
  Step();
  Hold(Key::W, 1);
  EXPECT_THAT(Place(), IsNear(Vec3(4, 0, 4), 0.15f));
}

TEST_F(MovementTest, AReversedPathEndsAtItsFirstPointAndMayLeaveHimLocked) {
  int ends = 0;
  legs.StopMovement();
  // The flags ask for full speed, for the path from its last point back, and for no unlocking at
  // the end.
  mover.MoveOnPath(
      path, false, true, [&] { ++ends; }, false);
  Pass(0.8f);
  EXPECT_THAT(Place(), IsNear(Vec3(0, 0, 3), 0.7f));
  Pass(3);
  EXPECT_THAT(Place(), IsNear(Vec3(3, 0, 0), 0.35f));
  // He finishes with the rotation of A, which is turned 90 degrees.
  EXPECT_THAT(hero->object().forward(), IsNear(kRight, 0.01f));
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(legs.lockMovement);
}

TEST_F(MovementTest, AWalkHeadsForWhereAPointStoodWhenItSetOffForIt) {
  legs.StopMovement();
  mover.MoveOnPath(path, false, false, {}, true);
  // A moves to the other side just after he sets off; he must still be heading for x 3.
  path.wayPoints[0]->SetPosition({-3, 0, 0});
  Pass(0.5f);
  EXPECT_GT(Place().x, 1);
}

TEST_F(MovementTest, AWalkThatReplacesAnotherDropsItsEndAndKeepsTheSpeed) {
  const NavAgent& agent = *hero->Get<NavAgent>();
  const float speed = agent.speed;
  mover.MoveOnPath(
      path, true, false, [] { ADD_FAILURE() << "the first walk ended"; }, false);
  Pass(0.5f);
  mover.MoveOnPath(path, true, false, {}, true);
  // The first walk had already slowed him, so the speed must be divided once from the original,
  // not a second time.
  EXPECT_FLOAT_EQ(agent.speed, speed / 2.5f);
  Pass(8);
  EXPECT_FLOAT_EQ(agent.speed, speed);
  EXPECT_FALSE(legs.lockMovement);
}

TEST_F(MovementTest, APersonIsAnObstacleExceptWhileWalking) {
  const Object& person = Instantiate(Content::Get().Template("NPC/Kesh"), {6, 0, 0}, kNoRotation);
  const Object& obstacle = person.At("[SPECIAL]/NavMeshCollision");
  Step(2);
  person.Get<PathMover>()->MoveOnPath(path, false, false, {}, false);
  // The obstacle goes off as soon as the walk is ordered, and it returns at the end, when the
  // agent is disabled.
  EXPECT_FALSE(obstacle.active());
  Pass(6);
  EXPECT_THAT(person.position(), IsNear(Vec3(0, 0, 3), 0.35f));
  EXPECT_TRUE(obstacle.active());
  EXPECT_FALSE(person.Get<NavAgent>()->enabled());
}

}  // namespace
}  // namespace vt
