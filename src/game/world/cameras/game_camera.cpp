/*
 * Follows a target from above in the free mode, or turns towards it from a fixed place.
 * SetPositionToTarget jumps to the right pose, while OnLateFrame eases towards it every frame. The
 * mode also decides whether the wall detector works. Shakes and the slow-motion shot share one
 * clip player, and during that shot `_slowMotionProcess` keeps both following and shaking off.
 */
#include "game/world/cameras/game_camera.h"

#include "game/world/cameras/camera_wall_detector.h"
#include "game/world/player/player.h"
#include "game/world/player/player_movement_controller.h"
#include "runtime/animation/clip_player.h"
#include "runtime/device/preferences.h"
#include "runtime/render/camera.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

// The share of the remaining way that it makes up in a second
constexpr float kFollowRate = 7;
constexpr float kLeanRate = 5;
constexpr float kWatchRate = 10;

// Above the target's feet, in the fixed mode
constexpr float kCutHeight = 0.5f;
constexpr float kWatchHeight = 0.75f;

constexpr float kSlowMotionScale = 0.25f;

}  // namespace

void GameCamera::Describe(Schema<GameCamera>& schema) {
  schema.Field<&GameCamera::type>("type")
      .Field<&GameCamera::currentTarget>("currentTarget")
      .Field<&GameCamera::zoom>("zoom")
      .Field<&GameCamera::xOffset>("xOffset")
      .Field<&GameCamera::angle>("angle")
      .Field<&GameCamera::softShakeAnimations>("softShakeAnimations")
      .Field<&GameCamera::mediumShakeAnimations>("mediumShakeAnimations")
      .Field<&GameCamera::hardShakeAnimations>("hardShakeAnimations");
  schema.Method<&GameCamera::SetCameraZoom>("SetCameraZoom")
      .Method<&GameCamera::PlayCameraShakeSoft>("PlayCameraShakeSoft")
      .Method<&GameCamera::PlayCameraShakeMedium>("PlayCameraShakeMedium")
      .Method<&GameCamera::PlayCameraShakeHard>("PlayCameraShakeHard")
      .Method<&GameCamera::PlayCameraMeleeAttackSlowMotion>("PlayCameraMeleeAttackSlowMotion")
      .Method<&GameCamera::EndMeleeAttackSlowMotion>("EndMeleeAttackSlowMotion");
}

// The lens sits on the first child, so the child's local pose can change without disturbing the
// pose that the following code writes to the parent.
Camera& GameCamera::camera() const { return *object().Child(0).Get<Camera>(); }

CameraWallDetector& GameCamera::wallDetector() const { return At<CameraWallDetector>("WallDetector"); }

void GameCamera::OnCreate() {
  // A target chosen beforehand is kept. With no player yet it stays empty, and the camera stands
  // still until one is set.
  if (!currentTarget && Player::Instance()) currentTarget = Player::Instance()->object();
}

void GameCamera::OnStart() { SetCameraZoom(Preferences::GetFloat(kZoomSetting, kDefaultZoom)); }

void GameCamera::SetCameraZoom(float value) {
  zoom = value;
  // A zoom of 8 gives a z offset of -4. Height and distance keep the ratio of two to one, so the
  // same `angle` suits each zoom.
  zOffset = -value / 2;
  SetPositionToTarget();
}

// The fixed mode changes only the rotation and the free mode only the position.
void GameCamera::SetPositionToTarget() {
  if (!currentTarget) return;
  if (type == Type::Fixed)
    object().SetRotation(LookAtTarget(kCutHeight));
  else
    object().SetPosition(FreePosition());
}

void GameCamera::SetFixedCameraType() {
  type = Type::Fixed;
  wallDetector().SetWork(false);
  SetPositionToTarget();
}

// Nothing jumps here: OnLateFrame glides the camera from the fixed point back to the target.
void GameCamera::SetFreeCameraType() {
  type = Type::Free;
  wallDetector().SetWork(true);
}

void GameCamera::DisableCamera() {
  camera().SetEnabled(false);
  wallDetector().SetWork(false);
}

void GameCamera::EnableCamera() {
  camera().SetEnabled(true);
  // In the fixed mode the detector was off before and must stay off.
  if (type == Type::Free) wallDetector().SetWork(true);
}

void GameCamera::OnLateFrame() {
  // Following now would drag the camera out of the close-up.
  if (_slowMotionProcess || !currentTarget) return;
  const float delta = Time::Delta();
  if (type == Type::Fixed) {
    object().SetRotation(Slerp(object().rotation(), LookAtTarget(kWatchHeight), delta * kWatchRate));
  } else {
    // At 60 frames a second each frame covers about 0.12 of the remaining way, so the camera
    // starts fast and slows as it arrives.
    object().SetPosition(Lerp(object().position(), FreePosition(), delta * kFollowRate));
    object().SetEuler({angle, LerpAngle(object().euler().y, targetRotate, delta * kLeanRate), 0});
  }
}

Vec3 GameCamera::FreePosition() const {
  return Flat(currentTarget->position()) + Vec3(xOffset, zoom, zOffset);
}

Quat GameCamera::LookAtTarget(float height) const {
  return LookRotation(currentTarget->position() + kUp * height - object().position());
}

void GameCamera::Shake(const std::vector<std::string>& clips) {
  // A shake would take the clip player away from the slow-motion clip.
  if (!_slowMotionProcess) Get<ClipPlayer>()->Play(Random::Pick(clips));
}

void GameCamera::PlayCameraMeleeAttackSlowMotion() {
  // A window or a scene that the blow set off has the screen, and slowing time would undo its pause.
  if (_slowMotionProcess || Time::Paused() || PlayerMovementController::Instance()->lockMovement) return;
  _slowMotionProcess = true;
  // Saved before the camera jumps to the close-up, since EndMeleeAttackSlowMotion returns to this
  // pose.
  _originalPosition = object().position();
  _originalRotation = object().rotation();

  const Object& closeBy = Player::Instance()->At("[SPECIAL]/SlowMotionCameraPoint");
  object().SetPose(closeBy.position(), closeBy.rotation());
  Time::SetScale(kSlowMotionScale);
  Get<ClipPlayer>()->Play("CameraSlowMotionMeleeKill");
}

// Has to follow each slow-motion shot that starts: until then time stays slowed and the camera
// follows nothing.
void GameCamera::EndMeleeAttackSlowMotion() {
  Get<ClipPlayer>()->Stop();
  // A clip stopped midway can leave the child displaced, which would skew the view from then on.
  camera().object().SetLocalPosition(Vec3(0));
  camera().object().SetLocalRotation(kNoRotation);
  object().SetPose(_originalPosition, _originalRotation);
  _slowMotionProcess = false;
  PlayerMovementController::Instance()->UnLockMovement();
  Time::SetScale(1);
}

}  // namespace vt
