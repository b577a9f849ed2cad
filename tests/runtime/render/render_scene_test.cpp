/*
 * Looks at the scene through one camera and checks what is collected for drawing and how the
 * ground is lit. Look gathers a fresh draw queue for the camera's view and mask; LightAt passes
 * such a queue to Illuminate and reads one point of the light map. The map is a member, so it
 * keeps the result of the latest LightAt, and direct reads of it must follow such a call. The
 * spatial grid is tested on its own, without a world.
 */
#include "runtime/render/render_scene.h"

#include "runtime/render/camera.h"
#include "runtime/render/mesh_view.h"
#include "support/world_test.h"

namespace vt {
namespace {

class RenderSceneTest : public WorldTest {
protected:
  DrawQueue Look() {
    DrawQueue queue(camera.View());
    RenderScene::Get().Collect(queue, camera.cullingMask);
    return queue;
  }

  float LightAt(Vec2 ground) {
    RenderScene::Get().Illuminate(Look(), map);
    return map.At(ground).x;
  }

  Object& SpawnGround() { return Spawn(R"(<Object><MeshView><Plane size="100"/></MeshView></Object>)"); }

  // Hangs 10 metres above the origin and looks straight down, so x and z on the ground span the
  // view.
  Camera& camera = *Spawn(R"(<Object pos="0 10 0" rot="90 0 0"><Camera/></Object>)").Get<Camera>();
  LightMap map;
};

TEST_F(RenderSceneTest, CamerasSeeWhatIsInViewAsItMovesAndSwitches) {
  Object& cart =
      Spawn(R"(<Object pos="200 0 0"><Object layer="3"><MeshView><Box/></MeshView></Object></Object>)");
  const auto seen = [&] { return Look().meshes.size(); };
  EXPECT_EQ(seen(), 0u);
  cart.SetPosition({2, 0, 0});
  EXPECT_EQ(seen(), 1u);

  Object& copy = Instantiate(cart);
  EXPECT_EQ(seen(), 2u);
  cart.Hide();
  // Moved while hidden: the scene must have the new place when the cart is shown again, or it
  // would still count as in view.
  cart.SetPosition({90, 0, 0});
  cart.Show();
  EXPECT_EQ(seen(), 1u);
  // Scaled by 200, the unit box reaches from x = -10 to 190 and so crosses the view.
  cart.SetLocalScale(Vec3(200, 1, 1));
  EXPECT_EQ(seen(), 2u) << "its centre is far away, but it reaches into view";

  // Moving and destroying in the same frame must not leave a stale entry behind.
  copy.SetPosition({1, 0, 0});
  copy.Destroy();
  Step();
  EXPECT_EQ(seen(), 1u);
  camera.cullingMask = ~(1u << 3);
  EXPECT_EQ(seen(), 0u);
}

TEST_F(RenderSceneTest, AnOverrideKeepsTheOwnLookAndWhatChangedUnderIt) {
  Object& lamp = Spawn(R"(<Object><MeshView material="unlit"><Box/></MeshView></Object>)");
  MeshView::Override(lamp, Asset<Material>::Parse("see_through"));
  // The second override must not take the first one's look for the lamp's own, or clearing it
  // below would bring back a blended material.
  MeshView::Override(lamp, Asset<Material>::Parse("ghost"));
  EXPECT_TRUE(Look().meshes.at(0).blended);

  lamp.Get<MeshView>()->color = {1, 0, 0};
  MeshView::Override(lamp, {});
  const MeshDraw draw = Look().meshes.at(0);
  EXPECT_FALSE(draw.blended);
  EXPECT_EQ(draw.instance.tint, Vec4(1, 0, 0, 1));
  EXPECT_EQ(draw.instance.shading.y, 1);
}

TEST_F(RenderSceneTest, AWallStopsLightUntilItSlidesAway) {
  SpawnGround();
  Spawn(R"(<Object pos="0 2 0"><Light range="6"/></Object>)");
  Object& door = Spawn(R"(<Object pos="2 0 0" rot="0 80 0">
                            <MeshView><Box at="0 1.5 0" size="4 3 .3" shadow="Wall"/></MeshView>
                          </Object>)");
  const float open = LightAt({-2.6f, 0});
  // Brightness falls with the distance along the ground: at 2.6 of 6 metres it is (1 - 6.76 / 36)
  // cubed, about 0.54.
  EXPECT_NEAR(open, std::pow(1 - 2.6f * 2.6f / 36, 3), 0.03f);
  EXPECT_EQ(LightAt({2.6f, 0}), 0);
  // Reads the map that the LightAt above has just filled.
  EXPECT_LT(map.At({1.75f, 0}).w, 0.6f) << "the ground darkens at its foot";

  // Sunk by its full height of 3 metres, the wall's top is level with the ground and no longer
  // blocks or darkens.
  door.SetPosition({2, -3, 0});
  EXPECT_NEAR(LightAt({2.6f, 0}), open, 1e-3f);
  EXPECT_EQ(map.At({1.75f, 0}).w, 1);
}

TEST_F(RenderSceneTest, LampsAddUpOnEveryRowOfTheMap) {
  SpawnGround();
  Spawn(R"(<Object pos="0 2 0"><Light range="6"/></Object>)");
  const auto bare = [](float distance) { return std::pow(1 - distance * distance / 36, 3.0f); };
  // The odd step of 0.37 lands on different parts of the map's rows, so a gap or a doubled row
  // would show as a jump.
  for (float z = -5.5f; z < 5.5f; z += 0.37f) EXPECT_NEAR(LightAt({0, z}), bare(z), 0.03f) << z;

  Spawn(R"(<Object pos="0 2 0"><Light range="6"/></Object>)");
  // Close to the lamps the sum nears 2, so the map must hold values above 1. The tolerance doubles
  // with the light.
  for (float z = -5.5f; z < 5.5f; z += 0.37f) EXPECT_NEAR(LightAt({0, z}), 2 * bare(z), 0.06f) << z;
}

TEST_F(RenderSceneTest, ABeamLightsOnlyWhatIsAheadEvenFromOutOfView) {
  SpawnGround();
  Object& flashlight = Spawn(R"(<Object pos="0 1 -7"><Light kind="Spot" range="12" angle="50"/></Object>)");
  EXPECT_GT(LightAt({0, -2}), 0.7f);
  // Seen from the lamp this point is 4 metres aside and 5 ahead, about 39 degrees off the axis,
  // while the beam reaches 25 to either side.
  EXPECT_EQ(LightAt({4, -2}), 0);
  flashlight.SetEuler({0, 180, 0});
  EXPECT_EQ(LightAt({0, -2}), 0);
}

TEST(SpatialGridTest, ASearchLooksOnlyAtTheNeighbourhood) {
  std::vector<int> items(100 * 100);
  SpatialGrid<int> grid;
  for (int i = 0; i < std::ssize(items); ++i)
    grid.Place(items[i], {i % 100 * 4 - 200, 0, i / 100 * 4 - 200}, 1);
  int visited = 0;
  int inside = 0;
  const Area area{{-10, -10}, {10, 10}};
  grid.ForEachNear(area, [&](const auto& entry) {
    ++visited;
    inside += area.Contains({entry.center.x, entry.center.z});
  });
  // Items stand 4 metres apart, so -8, -4, 0, 4 and 8 fall inside on both axes: 5 x 5 = 25. The
  // search may visit more than that, but far fewer than the 10000 placed.
  EXPECT_EQ(inside, 25);
  EXPECT_LT(visited, 200);
}

}  // namespace
}  // namespace vt
