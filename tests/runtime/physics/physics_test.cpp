/*
 * Checks the searches, which are rays, sweeps and overlaps, and the flight of a thrown body. Ahead
 * looks from the origin along +z and gives the name of the first thing hit, and tests change the
 * scene between two such looks. Most of those looks follow a change without a frame between them,
 * so the searches have to see the current state.
 */
#include "runtime/physics/physics.h"

#include "runtime/physics/body.h"
#include "support/world_test.h"

namespace vt {
namespace {

class PhysicsTest : public WorldTest {
protected:
  static std::string Ahead(LayerMask layers = kAllLayers) {
    // The direction is 7 long on purpose: its length must not matter, since the reach is a
    // separate argument.
    const auto hit = Physics::CastRay({}, {0, 0, 7}, Physics::kUnlimited, layers);
    return hit ? hit->object().name : "nothing";
  }
};

TEST_F(PhysicsTest, CollidersOfAbsurdSizeDoNoHarmToTheOthers) {
  // The product of three such sides is 1e54, more than a float can hold. The giants surround the
  // origin, so a ray from there skips them and must still find the wall, both beside them and
  // after they are hidden.
  std::vector<Ref<Object>> giants;
  for (int i = 0; i < 100; ++i)
    giants.push_back(Spawn(R"(<Object scale="1e18 1e18 1e18"><BoxCollider/></Object>)"));
  Spawn(R"(<Object name="Wall" pos="0 0 9"><BoxCollider/></Object>)");
  EXPECT_EQ(Ahead(), "Wall");
  for (const Ref<Object> giant : giants) giant->Hide();
  EXPECT_EQ(Ahead(), "Wall");
}

TEST_F(PhysicsTest, RaysGiveTheNearestHitOnTheirLayersAndSkipWhatHoldsTheirOrigin) {
  Spawn(R"(<Object>
    <Object name="Wall" layer="8" pos="0 0 9" scale="1 1 2"><BoxCollider/></Object>
    <Object name="Self" layer="6"><CapsuleCollider/></Object>
    <Object name="Zone" layer="14" pos="0 0 3"><SphereCollider trigger="true"/></Object>
    <Object name="Enemy" layer="6" pos="-2 0 6" rot="0 90 0"><BoxCollider center="0 0 2"/></Object>
  </Object>)");
  // The capsule holds the origin and is skipped. The zone's front is at 2.5, the enemy's box is
  // turned to (0, 0, 6) and begins at 5.5, and the wall, 2 deep, begins at 8.
  EXPECT_EQ(Ahead(), "Zone");
  EXPECT_EQ(Ahead(MaskOf(6, 8)), "Enemy");
  EXPECT_EQ(Ahead(MaskOf(31)), "nothing");
  // Ends just short of the zone at 2.5. The line after it has no direction at all and hits
  // nothing.
  EXPECT_FALSE(Physics::CastRay({}, kForward, 2.49f));
  EXPECT_FALSE(Physics::CastRay({}, {}));

  const auto hits = Physics::CastRayThrough({}, kForward);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_THAT(hits[2].point, IsNear(Vec3(0, 0, 8), 1e-3f));
  EXPECT_THAT(hits[2].normal, IsNear(-kForward, 1e-3f));

  // The sphere's centre passes 0.6 beside the wall, less than its radius of 1, so it catches the
  // edge at x = 0.5. The point is where they touch and not where the centre is.
  const auto swept = Physics::SweepSphere({1.1f, 0, 0}, 1, kForward, 20, MaskOf(8));
  ASSERT_TRUE(swept);
  EXPECT_THAT(swept->point, IsNear(Vec3(0.5f, 0, 8), 1e-3f));
  // From 4.5 the zone ends 1 unit behind and the enemy begins 1 unit ahead, so 1.01 touches both
  // and 0.99 neither.
  EXPECT_THAT(Physics::Overlapping({0, 0, 4.5f}, 1.01f),
              testing::ElementsAre(hits[0].collider, hits[1].collider));
  EXPECT_THAT(Physics::Overlapping({0, 0, 4.5f}, 0.99f), testing::IsEmpty());
}

TEST_F(PhysicsTest, SearchesSeeEveryChangeAtOnce) {
  Object& group = Spawn(R"(<Object><Object name="Crate" pos="0 0 5"><BoxCollider/></Object></Object>)");
  BoxCollider& box = group.At<BoxCollider>("Crate");
  EXPECT_EQ(Ahead(), "Crate");
  group.SetPosition({3, 0, 0});
  EXPECT_EQ(Ahead(), "nothing");
  // Seven wide around x = 3 reaches down to -0.5, so the ray at x = 0 hits again.
  box.SetSize({7, 1, 1});
  EXPECT_EQ(Ahead(), "Crate");
  box.SetEnabled(false);
  EXPECT_EQ(Ahead(), "nothing");
  box.SetEnabled(true);
  EXPECT_EQ(Ahead(), "Crate");
  // The box still covers the ray from here, from -1.5 to 5.5, so the "nothing" below can come only
  // from its destruction.
  group.SetPosition({2, 0, 0});
  group.Destroy();
  Step();
  EXPECT_EQ(Ahead(), "nothing");
}

TEST_F(PhysicsTest, AThrownBodyBouncesOffWallsAndComesToRest) {
  Object& room = Spawn(R"(<Object>
    <Object layer="10"><BoxCollider center="0 -0.05 0" size="40 0.1 40"/></Object>
    <Object layer="8" pos="0 0 2"><BoxCollider size="40 40 0.05"/></Object>
    <Object name="Shard" layer="22" pos="0 1 0"><Body mass="0.5"/></Object>
  </Object>)");
  Body& body = room.At<Body>("Shard");
  Pass(1);
  // A body hangs where it was placed until an impulse sets it going.
  EXPECT_EQ(body.object().position(), kUp);

  // The wall is 0.05 thick, less than the body flies in one frame, so it must be looked for along
  // the way and not just at the end of it.
  body.AddImpulse({0, 2, 10});
  float highest = 0;
  for (int frame = 0; frame < 300; ++frame) {
    Step();
    highest = std::max(highest, body.object().position().y);
  }
  EXPECT_NEAR(highest, 1.55f, 0.25f);
  EXPECT_TRUE(body.resting());
  EXPECT_NEAR(body.object().position().y, body.radius, 0.01f);
  // The body started at z = 0 and was thrown towards +z, so a negative z shows that it bounced
  // back.
  EXPECT_LT(body.object().position().z, 0);
}

}  // namespace
}  // namespace vt
