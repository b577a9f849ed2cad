#pragma once

#include "runtime/scene/component.h"

namespace vt {

/// Hangs above a target and looks straight down through the camera that is its first child.
class MapCamera : public Component {
public:
  static void Describe(Schema<MapCamera>& schema);

  void EnableCamera();
  void DisableCamera();

  Ref<Object> target;
  float heightOffset = 0;

private:
  void OnLateFrame() override;
};

}  // namespace vt
