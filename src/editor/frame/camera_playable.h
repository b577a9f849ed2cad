#pragma once

#include "editor/frame/camera_editor.h"

namespace vt {

/// The level as the player sees it: a view from above that pans and never turns.
class CameraPlayable : public Singleton<CameraPlayable> {
public:
  static constexpr SpeedPreference kDragSpeed{"EdPlayCameraDragSpeed", 60};
  static constexpr SpeedPreference kKeySpeed{"EdPlayCameraWASDSpeed", 60};

  static void Describe(Schema<CameraPlayable>& schema);
  /// Logs an error when there is none.
  static Ref<CameraPlayable> Instance();

  /// Starts above the free camera.
  void StartCamera();
  void SetCameraDrag(float speed) { dragSpeed = speed; }

  float dragSpeed = kDragSpeed.usual;
  float wasdSpeed = kKeySpeed.usual;
  bool usePreferences = true;

private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace vt
