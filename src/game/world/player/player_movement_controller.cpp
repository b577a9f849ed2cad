/*
 * Moves the hero once a frame: input becomes a flat direction relative to the camera, the body is
 * turned, the step goes to the NavAgent and the animator gets values to match. Initialize has to
 * come first, since it fetches the player and the camera that the frame code uses. The order
 * within a frame counts: the camera's axes are chosen by whether he moved in the frame before, and
 * only then is _moveProcess renewed for Animate and the next frame.
 */
#include "game/world/player/player_movement_controller.h"

#include "game/interface/hud/game_ui.h"
#include "game/interface/hud/move_area.h"
#include "game/state/common.h"
#include "game/world/cameras/game_camera.h"
#include "game/world/player/player.h"
#include "runtime/animation/animator.h"
#include "runtime/input/input.h"
#include "runtime/navigation/nav_agent.h"
#include "runtime/render/camera.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

/// Degrees that the camera turns after him when he runs sideways.
constexpr float kCameraLean = 1.5f;

}  // namespace

void PlayerMovementController::Describe(Schema<PlayerMovementController>& schema) {
  schema.Field<&PlayerMovementController::isWalk>("isWalk")
      .Field<&PlayerMovementController::lockMovement>("lockMovement")
      .Field<&PlayerMovementController::moveSpeed>("moveSpeed");
  schema.Method<&PlayerMovementController::LockMovement>("LockMovement")
      .Method<&PlayerMovementController::UnLockMovement>("UnLockMovement")
      .Method<static_cast<void (PlayerMovementController::*)(Vec3)>(&PlayerMovementController::TeleportAt)>(
          "TeleportAt")
      .Method<&PlayerMovementController::SetRunMode>("SetRunMode")
      .Method<&PlayerMovementController::SetWalkMode>("SetWalkMode")
      .Method<&PlayerMovementController::StopMovement>("StopMovement");
}

// GameCamera must exist by now, because its camera is read here. The flag is set last, when all
// the links that OnFrame needs are filled.
void PlayerMovementController::Initialize() {
  player = Get<Player>();
  gameCamera = GameCamera::Instance();
  mainCamera = gameCamera->camera().object();
  initialized = true;
}

// The animator is zeroed here because OnFrame returns before Animate while the lock is on, which
// would leave him running on the spot.
void PlayerMovementController::LockMovement() {
  lockMovement = true;
  ModelAnimator().SetFloat("MoveX", 0);
  ModelAnimator().SetFloat("MoveY", 0);
}

void PlayerMovementController::TeleportAt(const Object& targetPoint) {
  object().SetRotation(targetPoint.rotation());
  TeleportAt(targetPoint.position());
}

// The position is written past the agent, which is switched off meanwhile. The camera follows
// after the write, so that it jumps to the new place and not the old one.
void PlayerMovementController::TeleportAt(Vec3 position) {
  NavAgent& agent = *Get<NavAgent>();
  agent.SetEnabled(false);
  object().SetPosition(position);
  GameCamera::Instance()->SetPositionToTarget();
  agent.SetEnabled(true);
}

void PlayerMovementController::SetWalking(bool walking) {
  isWalk = walking;
  ModelAnimator().SetBool("IsWalk", walking);
}

void PlayerMovementController::StopMovement() {
  GameUI::Instance()->moveArea->ClearInput();
  Get<NavAgent>()->SetStopped(true);
}

void PlayerMovementController::OnFrame() {
  if (!initialized) return;
  // Clearing _moveProcess makes the first frame after the lock take fresh camera axes. A pause
  // alone leaves both values, so a run goes on along its old axes.
  if (lockMovement) {
    movement = Vec3(0);
    _moveProcess = false;
  }
  if (lockMovement || Time::Paused()) return;

  if (!_moveProcess) {
    forwardDirection = mainCamera->forward();
    rightDirection = mainCamera->right();
  }
  ReadInput();
  Turn();
  // The direction has unit length, so a diagonal is no faster than a straight run. With a
  // moveSpeed of 4 he runs 4 units a second and walks 4 / 2.5 = 1.6.
  moveDirection = movement * (isWalk ? moveSpeed / kRunToWalk : moveSpeed) * Time::Delta();
  Get<NavAgent>()->Move(moveDirection);
  _moveProcess = movement != Vec3(0);
  Animate();
  // As movement is never longer than 1, the lean stays between -1.5 and 1.5 degrees and returns to
  // 0 when he stops.
  gameCamera->targetRotate = movement.x * kCameraLean;
}

void PlayerMovementController::ReadInput() {
  const Common::ControllerType controller = Common::Instance()->controllerType;
  if (controller == Common::ControllerType::Gamepad) return;

  const Vec2 axes = controller == Common::ControllerType::Keyboard ? Input::MoveAxes()
                                                                   : GameUI::Instance()->moveArea->GetValue();
  moveValue = Vec3(axes, 0);
  // Flattening comes before normalising, so the tilt of the camera does not shorten the step. A
  // slight push of the joystick gives the same pace as a full one.
  movement = Normalized(Flat(forwardDirection * moveValue.y + rightDirection * moveValue.x));
}

// With a target he faces it whichever way he runs; without one he faces his run. A zero heading is
// skipped, so he keeps his last rotation when he stands still.
void PlayerMovementController::Turn() {
  const Ref<Object> target = player->currentTarget;
  const Vec3 heading = target ? Normalized(Flat(target->position() - object().position())) : movement;
  if (heading != Vec3(0)) object().SetRotation(LookRotation(heading));
}

// Relies on Turn having run, since movement is measured along his own axes when he has a target: a
// run straight to his right gives MoveX 1 and MoveY 0. Without a target MoveX carries the pace
// instead: 0 standing, 1 walking, 2 running.
void PlayerMovementController::Animate() {
  Animator& animator = ModelAnimator();
  if (player->currentTarget) {
    animator.SetFloat("MoveX", glm::dot(movement, object().right()));
    animator.SetFloat("MoveY", glm::dot(movement, object().forward()));
  } else {
    animator.SetFloat("MoveX", _moveProcess ? Pace(isWalk) : 0);
  }
}

// The model has to stay the first child, with the Animator on it.
Animator& PlayerMovementController::ModelAnimator() const { return *object().Child(0).Get<Animator>(); }

}  // namespace vt
