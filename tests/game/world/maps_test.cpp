/*
 * Checks that the map cameras hover above their targets and that the fog lifts around the hero.
 * Both tests move or place things on a started floor and read positions or active tiles after some
 * steps.
 */
#include "game/world/cameras/full_map_camera.h"
#include "game/world/cameras/mini_map_camera.h"
#include "game/world/player/player_movement_controller.h"
#include "support/game_test.h"

namespace vt {
namespace {

using Maps = GameTest;

TEST_F(Maps, TheCamerasHangOverTheirTargets) {
  StartFloor();
  MiniMapCamera& mini = *MiniMapCamera::Instance();
  FullMapCamera& full = *mini.fullMapCamera;
  // The full map's camera is shown first, so that it is active and follows its target.
  full.object().Show();
  full.SetTargetToPosition({-20, 0, 3});
  PlayerMovementController::Instance()->TeleportAt(Vec3(5, 0, 6));
  Step();
  EXPECT_THAT(mini.object().position(), IsNear(Vec3(5, 7, 6), 0.2f));
  EXPECT_THAT(full.object().position(), IsNear(Vec3(-20, 8, 3), 0.01f));

  full.SetTargetToPlayerPosition();
  Step();
  EXPECT_THAT(full.object().position(), IsNear(Vec3(5, 8, 6), 0.2f));
}

TEST_F(Maps, FogClearsNearTheHeroTileByTileEvenWhilePaused) {
  Object& fog = StartFloor().At("FOG");
  // Three tiles lie near the hero and the fourth 20 units away, out of his reach.
  for (const float x : {4, 0, -4, 20})
    Instantiate(Content::Get().Template("floor/FogTile"), {x, 0, 0}, kNoRotation, fog);
  const auto left = [&] {
    int count = 0;
    for (const Object& tile : fog.children()) count += tile.active();
    return count;
  };

  // Game time stands still from here. One tile is gone after 0.1 seconds and all three near ones
  // after two more.
  Time::SetScale(0);
  Pass(0.1f);
  EXPECT_EQ(left(), 3);
  Pass(2);
  EXPECT_EQ(left(), 1);
  EXPECT_TRUE(fog.Child(3).active());
}

}  // namespace
}  // namespace vt
