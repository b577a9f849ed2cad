#pragma once

#include "game/kit/required_singleton.h"
#include "game/world/cameras/map_camera.h"
#include "runtime/core/math.h"

namespace vt {

class Camera;

/// Feeds the map windows, which move its target about and activate its object while they are open.
class FullMapCamera : public RequiredSingleton<FullMapCamera, MapCamera> {
public:
  static void Describe(Schema<FullMapCamera>& schema);

  FullMapCamera() { heightOffset = 8; }

  void SetTargetToPlayerPosition();
  void SetTargetToPosition(Vec3 position);

  Ref<Camera> camera;
};

}  // namespace vt
