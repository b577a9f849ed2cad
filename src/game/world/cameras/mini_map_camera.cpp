/*
 * Adds a link to the full map's camera to the fields that it inherits, and leaves the following
 * itself unchanged.
 */
#include "game/world/cameras/mini_map_camera.h"

#include "game/world/cameras/full_map_camera.h"
#include "runtime/scene/scene.h"

namespace vt {

void MiniMapCamera::Describe(Schema<MiniMapCamera>& schema) {
  schema.Base<MapCamera>().Field<&MiniMapCamera::fullMapCamera>("fullMapCamera");
}

}  // namespace vt
