#pragma once

#include "runtime/input/key.h"
#include "runtime/scene/component.h"

namespace vt {

/// A setting of the editor that is kept from one run to the next.
struct SpeedPreference {
  float Read() const;
  void Write(float value) const;

  std::string_view key;
  float usual;
};

/// The free camera: the right button looks round, the middle one pans and the wheel flies.
class CameraEditor : public Singleton<CameraEditor> {
public:
  static constexpr SpeedPreference kLookSpeed{"EdCameraLookSpeed", 3};
  static constexpr SpeedPreference kDragSpeed{"EdCameraDragSpeed", 60};
  static constexpr SpeedPreference kZoomSpeed{"EdCameraZoomSpeed", 17};

  static void Describe(Schema<CameraEditor>& schema);
  /// Logs an error when there is none.
  static Ref<CameraEditor> Instance();

  /// Takes its look angles from the main camera.
  void Initialize();
  void StartCamera();
  void SetCameraDrag(float speed) { dragSpeed = speed; }

  float lookSpeedH = kLookSpeed.usual;
  float lookSpeedV = kLookSpeed.usual;
  float dragSpeed = kDragSpeed.usual;
  float zoomSpeed = kZoomSpeed.usual;
  Key buttonForSlow = Key::Shift;
  float yaw = 0;
  float pitch = 0;

private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace vt
