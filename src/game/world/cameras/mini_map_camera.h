#pragma once

#include "game/kit/required_singleton.h"
#include "game/world/cameras/map_camera.h"

namespace vt {

class FullMapCamera;

/// Follows the hero and feeds the minimap.
class MiniMapCamera : public RequiredSingleton<MiniMapCamera, MapCamera> {
public:
  static void Describe(Schema<MiniMapCamera>& schema);

  MiniMapCamera() { heightOffset = 7; }

  Ref<FullMapCamera> fullMapCamera;
};

}  // namespace vt
