#pragma once

#include "runtime/core/math.h"
#include "runtime/scene/component.h"

namespace vt {

class Animator;
class GameCamera;
class Player;

/// Moves the hero by the keys or the joystick, as seen from the camera.
class PlayerMovementController : public Singleton<PlayerMovementController> {
public:
  static void Describe(Schema<PlayerMovementController>& schema);

  /// How many times faster running is than walking.
  static constexpr float kRunToWalk = 2.5f;

  /// What a figure's animator calls walking and running.
  static float Pace(bool walking) { return walking ? 1 : 2; }

  void Initialize();

  /// The lock is not counted: the last call wins.
  void LockMovement();
  void UnLockMovement() { lockMovement = false; }

  /// Takes the point's position and rotation; the camera jumps along.
  void TeleportAt(const Object& targetPoint);
  void TeleportAt(Vec3 position);

  void SetRunMode() { SetWalking(false); }
  void SetWalkMode() { SetWalking(true); }
  /// Lets go of the joystick and halts the agent.
  void StopMovement();

  bool isWalk = false;
  bool lockMovement = false;
  float moveSpeed = 4;

  /// The camera's axes that the input refers to. They are taken only while he stands, so that a turning
  /// camera does not bend a run.
  Vec3 forwardDirection{0};
  Vec3 rightDirection{0};

private:
  void OnFrame() override;

  void SetWalking(bool walking);
  void ReadInput();
  void Turn();
  void Animate();
  Animator& ModelAnimator() const;

  bool _moveProcess = false;  ///< He moved in the last frame, so the camera's axes are kept.
  bool initialized = false;   ///< Set by `Initialize`; nothing moves before.
  Ref<Player> player;
  Ref<GameCamera> gameCamera;
  Ref<Object> mainCamera;  ///< The view whose axes the input refers to.
  Vec3 movement{0};        ///< Where he is going: of unit length, or zero.
  Vec3 moveValue{0};       ///< The keys' or the joystick's push: across, ahead, 0.
  Vec3 moveDirection{0};   ///< The step taken in the last frame.
};

}  // namespace vt
