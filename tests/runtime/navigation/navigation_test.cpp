/*
 * Walks agents through two rooms joined by one doorway and checks where they end up, how they get
 * round what appears in their way and how they treat each other. The fixture builds the rooms and
 * a hidden door; tests add blocks and agents, give destinations and let frames pass. Connected
 * asks for a path between the rooms without letting a frame pass, which shows whether a change to
 * the scene took effect at once. Many waiting times follow from the agents' speed of 4 units a
 * second.
 */
#include "runtime/navigation/navigation.h"

#include "runtime/navigation/nav_agent.h"
#include "support/world_test.h"

namespace vt {
namespace {

/// Two roofed rooms, parted along z = 0 by a thin wall with a doorway from x = -1 to 1.
class NavigationTest : public WorldTest {
protected:
  static constexpr Vec3 kSouth{6, 0, -5};
  static constexpr Vec3 kNorth{6, 0, 5};

  // The members below are initialised before this body runs, so the rooms already stand when this
  // first frame passes.
  NavigationTest() { Step(); }

  Object& Block(int layer, Vec3 center, Vec3 size, Vec3 euler = {}) {
    Object& block = Spawn(fmt::format(R"(<Object layer="{}"><BoxCollider/></Object>)", layer));
    block.SetPose(center, FromEuler(euler));
    block.SetLocalScale(size);
    return block;
  }

  NavAgent& Agent(Vec3 position, bool yields = true) {
    Object& object = Spawn(fmt::format(R"(<Object><NavAgent speed="4" yields="{}"/></Object>)", yields));
    object.SetPosition(position);
    return *object.Get<NavAgent>();
  }

  static Vec3 PlaceOf(const NavAgent& agent) { return agent.object().position(); }
  static bool Connected() { return Navigation::FindPath(kSouth, kNorth).complete; }

  // The floor's top is at y = 0 and the walls leave x from -1 to 1 open. The trigger box fills the
  // doorway but must not block it, since triggers are not solid. The door is as wide as the
  // opening and starts hidden.
  Object& rooms = Spawn(R"(<Object>
    <NavSurface/>
    <Object layer="10"><BoxCollider center="0 -0.25 0" size="24 0.5 24"/></Object>
    <Object layer="12"><BoxCollider center="0 3 0" size="24 0.5 24"/></Object>
    <Object layer="8"><BoxCollider center="-6.5 1.5 0" size="11 3 0.05"/></Object>
    <Object layer="8"><BoxCollider center="6.5 1.5 0" size="11 3 0.05"/></Object>
    <Object layer="8"><BoxCollider trigger="true" size="4 4 4"/></Object>
    <Object name="Door" active="false"><NavObstacle center="0 1.5 0" size="2 3 0.2"/></Object>
  </Object>)");
  // Must stay below rooms, because members are initialised in the order of their declaration.
  Object& door = rooms.At("Door");
};

TEST_F(NavigationTest, AnAgentWalksThroughTheDoorwayFacingItsWayAndStopsOnTheSpot) {
  const NavPath path = Navigation::FindPath(kSouth, kNorth);
  // The straight line would be 10, but the way bends through the doorway and passes its corner at
  // some distance.
  EXPECT_NEAR(path.Length(), 14.6f, 0.5f);
  NavAgent& agent = Agent(kSouth);
  agent.SetDestination(kNorth);
  Pass(1);
  EXPECT_NEAR(Length(agent.velocity()), 4, 0.01f);
  EXPECT_THAT(agent.object().forward(), IsNear(Normalized(agent.velocity()), 0.02f));
  // Together with the second above this is the walking time at speed 4 plus 0.4 seconds to spare.
  Pass(path.Length() / 4 - 0.6f);
  EXPECT_THAT(PlaceOf(agent), IsNear(kNorth, 0.05f));
  EXPECT_FALSE(agent.HasDestination());
  EXPECT_EQ(agent.velocity(), Vec3(0));
}

TEST_F(NavigationTest, WhateverBlocksComesAndGoesAtOnce) {
  const auto blocksWhileShown = [](Object& blocker) {
    blocker.Show();
    EXPECT_FALSE(Connected());
    blocker.Hide();
    EXPECT_TRUE(Connected());
  };
  blocksWhileShown(door);
  // Turned by 30 degrees the crate reaches about 0.82 to either side, which leaves gaps too narrow
  // for an agent. The next block is only 0.02 thick and slanted, yet it spans the whole north
  // room.
  blocksWhileShown(Block(11, {0, 0.3f, 0}, {1.2f, 0.6f, 1.2f}, {0, 30, 0}));
  blocksWhileShown(Block(28, {0, 1, 3}, {40, 2, 0.02f}, {0, 5, 0}));
  door.Show();
  EXPECT_FALSE(Connected());
  // Two units to the side the door covers x from 1 to 3, in front of the wall, and the opening is
  // free again. An obstacle is followed when it moves, not just when it is shown or hidden.
  door.SetPosition({2, 0, 0});
  EXPECT_TRUE(Connected());
}

TEST_F(NavigationTest, AnAgentWaitsAtADoorThatClosedAndGoesOnWhenItOpens) {
  NavAgent& agent = Agent(kSouth);
  agent.SetDestination(kNorth);
  Pass(0.5f);
  door.Show();
  Pass(4);
  // The agent has had time enough to get through, so it is the door that keeps it south. It still
  // has its destination, for nothing sets it again before it goes on.
  EXPECT_LT(PlaceOf(agent).z, 0);
  door.Hide();
  Pass(5);
  EXPECT_THAT(PlaceOf(agent), IsNear(kNorth, 0.05f));
}

TEST_F(NavigationTest, NobodyIsTrappedInOrOnWhatAppearsUnderThem) {
  NavAgent& inDoorway = Agent({0, 0, -0.1f});
  NavAgent& inCrate = Agent(kSouth);
  Step();
  // The first two agents are caught by things that appear around them. The others are placed after
  // the blocks: one on top of the crate, at y = 1, and one inside a pillar that reaches the roof.
  door.Show();
  Block(11, kSouth + kUp * 0.5f, {4, 1, 4});
  NavAgent& onCrate = Agent(kSouth + kUp);
  Block(8, {-6, 1.5f, -6}, {4, 3, 4});
  NavAgent& inPillar = Agent({-6, 0, -6});
  const Vec3 goal(0, 0, -10);
  for (NavAgent* agent : {&inDoorway, &inCrate, &onCrate, &inPillar}) agent->SetDestination(goal);
  Pass(5);
  // Four agents cannot stand on one spot, so the tolerance leaves them room around the goal.
  for (NavAgent* agent : {&inDoorway, &inCrate, &onCrate, &inPillar})
    EXPECT_THAT(PlaceOf(*agent), IsNear(goal, 1.5f));
}

TEST_F(NavigationTest, StairsAndRampsAreClimbedWithTheFeetOnThem) {
  // Step n has its top at 0.3 * n, so the sixth ends at 1.8, level with the platform behind it. On
  // the north side a ramp leads down again: tilted 31 degrees it drops 0.6 per unit, from 1.8 at x
  // = 15 to 0 at x = 12.
  for (int step = 1; step <= 6; ++step)
    Block(10, {11.75f + step * 0.5f, step * 0.15f, -5}, {0.5f, step * 0.3f, 3});
  Block(10, {17, 1.7f, 0}, {4, 0.2f, 16});
  Block(10, {13.5f, 0.89f, 5}, {3.5f, 0.02f, 3}, {0, 0, 31});
  // With the door shut, the way over the platform, round the end of the wall, is the one that is
  // left.
  door.Show();
  NavAgent& agent = Agent(kSouth);
  agent.SetDestination(kNorth);
  int framesOnRamp = 0;
  for (int frame = 0; frame < 600; ++frame) {
    Step();
    const Vec3 at = PlaceOf(agent);
    // Checks the height on the ramp alone and leaves out its ends, where the feet pass to the
    // platform or the floor.
    if (at.z < 3 || at.x < 12.1f || at.x > 14.9f) continue;
    ++framesOnRamp;
    ASSERT_NEAR(at.y, (at.x - 12) * 0.6f, 0.02f);
  }
  // Without this the test would also pass if the agent never set foot on the ramp.
  EXPECT_GT(framesOnRamp, 20);
  EXPECT_THAT(PlaceOf(agent), IsNear(kNorth, 0.05f));
}

TEST_F(NavigationTest, AStoppedAgentKeepsItsDestinationAndStillSlidesAlongWalls) {
  NavAgent& agent = Agent(kSouth);
  agent.SetDestination(kNorth);
  agent.SetStopped(true);
  for (int frame = 0; frame < 60; ++frame) {
    // Sixty such moves add up to (3, 0, 12). The wall stops the z part at -0.5, an agent's radius
    // away, while the x part goes on in full from 6 to 9.
    agent.Move({0.05f, 0, 0.2f});
    Step();
  }
  EXPECT_THAT(PlaceOf(agent), IsNear(Vec3(9, 0, -0.5f), 0.15f));
  agent.SetStopped(false);
  Pass(6);
  EXPECT_THAT(PlaceOf(agent), IsNear(kNorth, 0.05f));
}

TEST_F(NavigationTest, ADisabledAgentIgnoresCommandsAndAPlacedOneWarps) {
  NavAgent& agent = Agent(kSouth);
  agent.SetDestination(kNorth);
  agent.SetEnabled(false);
  agent.SetDestination(kNorth);
  agent.Move(kRight);
  EXPECT_EQ(PlaceOf(agent), kSouth);
  agent.object().SetPosition({-6, 1, 5});
  agent.SetEnabled(true);
  // In one second the agent would walk 4 units if it still had its destination. It stays put, so
  // disabling dropped that, and it is set down on the floor from y = 1.
  Pass(1);
  EXPECT_THAT(PlaceOf(agent), IsNear(Vec3(-6, 0, 5), 0.01f));
  agent.object().SetPosition(kSouth);
  // No frame passes between placing and moving, so Move must start from the new place and not from
  // the one the agent remembers.
  agent.Move(kRight);
  EXPECT_THAT(PlaceOf(agent), IsNear(kSouth + kRight, 0.01f));
}

TEST_F(NavigationTest, AgentsThatMeetHeadOnPassEachOther) {
  const Vec3 west(-6, 0, -5);
  NavAgent& a = Agent(kSouth);
  NavAgent& b = Agent(west);
  a.SetDestination(west);
  b.SetDestination(kSouth);
  // The way is 12 units, 3 seconds at speed 4, so the 4 seconds given here leave one for stepping
  // aside.
  for (int frame = 0; frame < 240; ++frame) {
    Step();
    ASSERT_GT(Distance(PlaceOf(a), PlaceOf(b)), 0.9f);
  }
  EXPECT_THAT(PlaceOf(a), IsNear(west, 0.05f));
  EXPECT_THAT(PlaceOf(b), IsNear(kSouth, 0.05f));
}

TEST_F(NavigationTest, AHordeFollowsTheHeroThroughTheDoorwayAndCannotShoveHim) {
  NavAgent& hero = Agent({-9, 0, 9}, false);
  std::vector<NavAgent*> horde;
  // Five rows of eight, one unit apart; i / 8 is an integer division and gives the row.
  for (int i = 0; i < 40; ++i) horde.push_back(&Agent({i % 8 - 4, 0, -5 - i / 8}));
  for (int frame = 0; frame < 1200; ++frame) {
    if (frame < 300) hero.Move({0.05f, 0, 0});
    for (NavAgent* monster : horde) monster->SetDestination(PlaceOf(hero));
    Step();
  }
  // 300 moves of 0.05 take the hero 15 units, from x = -9 to 6. He does not yield, so the crowd
  // pressing in on him must not shift him even by 0.01.
  EXPECT_THAT(PlaceOf(hero), IsNear(Vec3(6, 0, 9), 0.01f));
  for (NavAgent* monster : horde) {
    EXPECT_THAT(PlaceOf(*monster), IsNear(PlaceOf(hero), 6));
    for (NavAgent* other : horde)
      EXPECT_TRUE(other == monster || Distance(PlaceOf(*monster), PlaceOf(*other)) > 0.7f);
  }
}

}  // namespace
}  // namespace vt
