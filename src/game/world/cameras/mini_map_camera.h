#pragma once

#include "game/world/cameras/map_camera.h"

namespace vt {

class FullMapCamera;

/// Follows the hero and feeds the minimap.
class MiniMapCamera : public Singleton<MiniMapCamera, MapCamera> {
public:
  static void Describe(Schema<MiniMapCamera>& schema);

  /// Logs an error when the scene has none.
  static Ref<MiniMapCamera> Instance();

  MiniMapCamera() { heightOffset = 7; }

  Ref<FullMapCamera> fullMapCamera;
};

}  // namespace vt
