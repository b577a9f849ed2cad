/*
 * Checks how the game camera follows the hero, changes between its free and fixed types, makes
 * things that hide him see-through and plays its slow motion shot. The fixture starts a floor; a
 * test then moves the hero or calls the camera, lets game time pass where the camera needs it, and
 * reads positions and materials. An object counts as see-through while its mesh carries the wall
 * detector's shared transparent material. Where no time passes between a call and its check, the
 * call itself must have done the work.
 */
#include "game/world/cameras/game_camera.h"

#include "game/interface/hud/game_ui.h"
#include "game/interface/menu/game_settings_window.h"
#include "game/world/cameras/camera_switcher.h"
#include "game/world/cameras/camera_wall_detector.h"
#include "game/world/player/player_movement_controller.h"
#include "runtime/device/preferences.h"
#include "runtime/render/mesh_view.h"
#include "support/game_test.h"

namespace vt {
namespace {

class GameCameraTest : public GameTest {
protected:
  // The short wait lets the camera, its wall detector and the triggers react to the jump before a
  // test looks at them.
  void PutHeroAt(Vec3 place) {
    PlayerMovementController::Instance()->TeleportAt(place);
    Pass(0.1f);
  }
  bool SeeThrough(const Object& object) const {
    return object.Get<MeshView>()->material == camera.wallDetector().transparentMaterial;
  }

  // Members are initialised in the order of their declaration, so the floor is started before the
  // next line asks for the camera.
  Object& level = StartFloor();
  GameCamera& camera = *GameCamera::Instance();
};

// With zoom 12 and the hero at (5, 0, 5), the camera stands 12 above him and 6 behind him on z: 5
// - 6 = -1.
TEST_F(GameCameraTest, StandsAboveAndBehindTheHeroByItsZoom) {
  PutHeroAt({5, 0, 5});
  camera.SetCameraZoom(12);
  EXPECT_THAT(camera.object().position(), IsNear(Vec3(5, 12, -1), 0.01f));
}

TEST_F(GameCameraTest, OnlyAWallThatHidesTheHeroTurnsSeeThrough) {
  const Object& walls = Spawn(R"(<Object><Object name="South" use="kit/Wall" pos="0 0 -1"/>
                                         <Object name="North" use="kit/Wall" pos="0 0 .8"/></Object>)");
  Pass(0.1f);
  EXPECT_TRUE(SeeThrough(walls.At("South")));
  EXPECT_FALSE(SeeThrough(walls.At("North")));

  // Leaving the free type must restore the wall at once, as no time passes before the check.
  camera.SetFixedCameraType();
  EXPECT_FALSE(SeeThrough(walls.At("South")));

  Preferences::SetInt(CameraWallDetector::kSetting, 0);
  camera.SetFreeCameraType();
  Pass(0.1f);
  EXPECT_FALSE(SeeThrough(walls.At("South")));
}

TEST_F(GameCameraTest, AModelInsideTwoSeeThroughObjectsGetsItsOwnLookBack) {
  // Which of the nested objects, or the outer one twice over, comes in second, and which leaves first.
  for (const auto& [second, firstToLeave] :
       {std::pair("Inner", "."), std::pair("Inner", "Inner"), std::pair(".", ".")}) {
    SCOPED_TRACE(fmt::format("{} {}", second, firstToLeave));
    Object& outer = Spawn(R"(<Object><MeshView material="scorched"/>
        <Object name="Inner"><MeshView material="teleport_on"/></Object>
        <Object name="MiniMapElement"><MeshView material="teleport_off"/></Object></Object>)");
    Object& inner = outer.At("Inner");
    CameraWallDetector& detector = camera.wallDetector();
    detector.ApplyObjTransparent(outer);
    // The path "." names the outer object itself, so the last case applies the same object twice.
    detector.ApplyObjTransparent(outer.At(second));
    EXPECT_TRUE(SeeThrough(inner));
    EXPECT_FALSE(SeeThrough(outer.At("MiniMapElement")));

    Object& leaving = outer.At(firstToLeave);
    detector.RemoveObjTransparent(leaving);
    // The first removal must not restore the inner model while the other application still covers
    // it.
    EXPECT_TRUE(SeeThrough(inner));
    // Removes whichever application is left. For ("Inner", ".") the outer object left first, so
    // Inner goes now; for ("Inner", "Inner") it is the outer one's turn; for (".", ".") the outer
    // one is removed a second time.
    detector.RemoveObjTransparent(&leaving == &outer.At(second) ? outer : outer.At(second));
    EXPECT_TRUE(detector.transparentObjs.empty());
    EXPECT_EQ(outer.Get<MeshView>()->material, Asset<Material>::Parse("scorched"));
    EXPECT_EQ(inner.Get<MeshView>()->material, Asset<Material>::Parse("teleport_on"));
    EXPECT_EQ(outer.At<MeshView>("MiniMapElement").material, Asset<Material>::Parse("teleport_off"));
  }
}

TEST_F(GameCameraTest, AModelGivenAnotherLookWhileSeeThroughKeepsIt) {
  Object& plate = Spawn(R"(<Object><MeshView material="teleport_off"/></Object>)");
  CameraWallDetector& detector = camera.wallDetector();
  detector.ApplyObjTransparent(plate);
  // The removal may put the old material back only if the model still wears the transparent one; a
  // look given in the meantime wins.
  plate.Get<MeshView>()->material = Asset<Material>::Parse("scorched");
  detector.RemoveObjTransparent(plate);
  EXPECT_EQ(plate.Get<MeshView>()->material, Asset<Material>::Parse("scorched"));
}

TEST_F(GameCameraTest, ADoorFrameStaysSeeThroughWhileAnyOfItsVolumesHidesTheHero) {
  const Object& door = Spawn(R"(<Object use="interact/Door" pos="0 0 -1"/>)");
  const Object& frame = door.At("Frame");
  PutHeroAt({1.5f, 0, 0});  // The camera looks past a post and under the lintel.
  ASSERT_TRUE(SeeThrough(frame));
  PutHeroAt({1, 0, 0});  // Under the lintel alone.
  EXPECT_TRUE(SeeThrough(frame));
  // Nothing of the frame lies in the line of sight any more, so the last volume to let go restores
  // the material.
  PutHeroAt({0, 0, 3});
  EXPECT_FALSE(SeeThrough(frame));
}

TEST_F(GameCameraTest, AGateSwitchesThereAndBack) {
  const Object& zone = Spawn(R"(<Object pos="10 0 0">
      <Object name="Point" pos="0 2 -6"><CameraPoint ident="hall"/><Object/></Object>
      <Object name="Gate" layer="14"><BoxCollider trigger="true"/><CameraSwitcher cameraPointIdent="hall"/><Object/></Object>
    </Object>)");
  // The switcher is prepared before the hero enters its trigger. Its ident "hall" matches that of
  // the camera point, which lies at (10, 0, 0) + (0, 2, -6) = (10, 2, -6) in the world.
  zone.At<CameraSwitcher>("Gate").PrepareSwitcher();

  PutHeroAt({10, 0, 0});
  EXPECT_EQ(camera.type, GameCamera::Type::Fixed);
  EXPECT_THAT(camera.object().position(), IsNear(Vec3(10, 2, -6), 0.01f));
  EXPECT_TRUE(level.At("ROOF").active());
  EXPECT_EQ(GameUI::Instance()->typeInterface, GameUI::Type::Cinematic);

  PutHeroAt({15.6f, 0, 0});
  EXPECT_EQ(camera.type, GameCamera::Type::Free);
  EXPECT_FALSE(level.At("ROOF").active());
}

TEST_F(GameCameraTest, TheSlowMotionShotShrugsOffShakesAndEndsItself) {
  const Vec3 before = camera.object().position();
  camera.PlayCameraMeleeAttackSlowMotion();
  // A shake during the shot must not spoil the position that the camera returns to.
  camera.PlayCameraShakeHard();
  Pass(1);
  EXPECT_LT(camera.object().position().y, 3);
  Pass(1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(camera.object().position(), IsNear(before, 0.01f));
}

TEST_F(GameCameraTest, NoSlowMotionShotUndoesAPauseOrTakesAHeldHerosScene) {
  const Vec3 before = camera.object().position();
  Time::SetScale(0);
  camera.PlayCameraMeleeAttackSlowMotion();
  // A scale of 0 is a pause, and the shot must leave it alone.
  EXPECT_EQ(Time::Scale(), 0);
  Time::SetScale(1);
  PlayerMovementController::Instance()->LockMovement();
  camera.PlayCameraMeleeAttackSlowMotion();
  Pass(0.1f);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(camera.object().position(), IsNear(before, 0.01f));
  EXPECT_TRUE(PlayerMovementController::Instance()->lockMovement);
}

TEST_F(GameCameraTest, SwitchingTheSettingOffMakesSeeThroughWallsSolid) {
  const Object& wall = Spawn(R"(<Object use="kit/Wall" pos="0 0 -1"/>)");
  Pass(0.1f);
  ASSERT_TRUE(SeeThrough(wall));
  // The settings window has to reach the detector directly: the wall is checked with no time for
  // another look at it.
  GameUI::Instance()->object().GetInChildren<GameSettingsWindow>()->SetTransparentWall(0);
  EXPECT_FALSE(SeeThrough(wall));
}

}  // namespace
}  // namespace vt
