/*
 * Places the map camera's target, at the player or at a given position, and leaves the camera's
 * own object alone.
 */
#include "game/world/cameras/full_map_camera.h"

#include "game/world/player/player.h"
#include "runtime/render/camera.h"
#include "runtime/scene/scene.h"

namespace vt {

void FullMapCamera::Describe(Schema<FullMapCamera>& schema) {
  schema.Base<MapCamera>().Field<&FullMapCamera::camera>("camera");
  schema.Method<&FullMapCamera::SetTargetToPlayerPosition>("SetTargetToPlayerPosition");
}

// Call it only while there is a player.
void FullMapCamera::SetTargetToPlayerPosition() {
  SetTargetToPosition(Player::Instance()->object().position());
}

void FullMapCamera::SetTargetToPosition(Vec3 position) { target->SetPosition(position); }

}  // namespace vt
