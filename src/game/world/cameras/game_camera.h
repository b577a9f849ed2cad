#pragma once

#include <string>
#include <vector>

#include "game/kit/required_singleton.h"
#include "runtime/core/math.h"
#include "runtime/scene/component.h"

namespace vt {

class Camera;
class CameraWallDetector;

/// The view of a floor: free, following its target from above, or fixed, turning to watch it from one spot.
///
/// The camera proper is its first child, which the shakes move.
class GameCamera : public RequiredSingleton<GameCamera> {
public:
  enum class Type { Free, Fixed };

  static void Describe(Schema<GameCamera>& schema);

  static constexpr std::string_view kZoomSetting = "game_camera_zoom";
  static constexpr float kDefaultZoom = 10.5f;

  Camera& camera() const;
  CameraWallDetector& wallDetector() const;

  void SetCameraZoom(float value);
  /// Jumps to where it would otherwise glide.
  void SetPositionToTarget();
  void SetFixedCameraType();
  void SetFreeCameraType();
  /// Gives the screen to a close-up, and takes it back.
  void DisableCamera();
  void EnableCamera();
  void SetTarget(Ref<Object> target) { currentTarget = target; }

  void PlayCameraShakeSoft() { Shake(softShakeAnimations); }
  void PlayCameraShakeMedium() { Shake(mediumShakeAnimations); }
  void PlayCameraShakeHard() { Shake(hardShakeAnimations); }

  /// Cuts to a close shot of the hero, whose clip ends it.
  void PlayCameraMeleeAttackSlowMotion();
  void EndMeleeAttackSlowMotion();

  Type type = Type::Free;
  Ref<Object> currentTarget;  ///< The hero, unless another is given.

  // The free mode
  float zoom = 20;  ///< Its height in the world.
  float xOffset = 0;
  float zOffset = 0;
  float angle = 60;        ///< How far it looks down.
  float targetRotate = 0;  ///< The yaw that it leans towards.

  // Names of clips
  std::vector<std::string> softShakeAnimations;
  std::vector<std::string> mediumShakeAnimations;
  std::vector<std::string> hardShakeAnimations;

private:
  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;

  void Shake(const std::vector<std::string>& clips);
  Vec3 FreePosition() const;
  Quat LookAtTarget(float height) const;

  bool _slowMotionProcess = false;
  Vec3 _originalPosition{0};
  Quat _originalRotation = kNoRotation;
};

}  // namespace vt
