/*
 * Checks the mapping between world and screen in both directions, and which camera is chosen as
 * the main one, on cameras spawned from XML.
 */
#include "runtime/render/camera.h"

#include "support/world_test.h"

namespace vt {
namespace {

using CameraTest = WorldTest;

TEST_F(CameraTest, RightIsRightAndUpIsUp) {
  const Camera& camera = *Spawn(R"(<Object><Camera fieldOfView="90"/></Object>)").Get<Camera>();
  EXPECT_THAT(camera.WorldToScreen({0, 0, 4}), IsNear(Vec3(640, 360, 4), 0.01f));
  // With a 90 degree view, 4 metres up at depth 4 is the top edge: 360 + 360 = 720. The same 360
  // pixels to the right give x = 640 + 360 = 1000.
  EXPECT_THAT(camera.WorldToScreen({4, 4, 4}), IsNear(Vec3(1000, 720, 4), 0.01f));
  EXPECT_LT(camera.WorldToScreen({0, 0, -1}).z, 0);
}

TEST_F(CameraTest, TheRayThroughAPointsPixelMeetsThePoint) {
  Camera& camera = *Spawn(R"(<Object pos="3 10 -5" rot="60 20 0"><Camera/></Object>)").Get<Camera>();
  const Vec3 point(6, 0.5f, 2);
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    const Ray ray = camera.ScreenRay(camera.WorldToScreen(point));
    // Holds only if the direction has unit length, because it is scaled by a distance in metres.
    EXPECT_THAT(ray.origin + ray.direction * Distance(ray.origin, point), IsNear(point, 1e-3f))
        << orthographic;
  }
}

TEST_F(CameraTest, TheScreenShowsTheDeepestRunningCameraThatHasNoPicture) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Object& closeUp = Spawn(R"(<Object><Camera depth="1"/></Object>)");
  Object& game = Spawn(R"(<Object><Camera/></Object>)");
  Spawn(R"(<Object><Camera depth="5" targetSize="64"/></Object>)");
  EXPECT_EQ(&Camera::Main()->object(), &closeUp);
  // Destroying takes effect in the next Step, so the choice is checked after it.
  closeUp.Destroy();
  Step();
  EXPECT_EQ(&Camera::Main()->object(), &game);
}

}  // namespace
}  // namespace vt
