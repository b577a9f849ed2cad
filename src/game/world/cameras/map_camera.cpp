/*
 * Keeps an object at a set height over its target on each late frame, and switches the camera on
 * its first child without stopping that following.
 */
#include "game/world/cameras/map_camera.h"

#include "runtime/render/camera.h"
#include "runtime/scene/scene.h"

namespace vt {

void MapCamera::Describe(Schema<MapCamera>& schema) {
  schema.Field<&MapCamera::target>("target").Field<&MapCamera::heightOffset>("heightOffset");
}

void MapCamera::EnableCamera() { object().Child(0).Get<Camera>()->SetEnabled(true); }

void MapCamera::DisableCamera() { object().Child(0).Get<Camera>()->SetEnabled(false); }

void MapCamera::OnLateFrame() { object().SetPosition(target->position() + kUp * heightOffset); }

}  // namespace vt
