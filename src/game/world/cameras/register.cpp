/*
 * Passes the camera, map and fog component types to the scene's `Register`. `MapCamera` is not
 * listed itself: its fields reach the schema through the `Describe` of the minimap's camera, which
 * names it as base.
 */
#include "game/world/cameras/register.h"

#include "game/world/cameras/camera_switcher.h"
#include "game/world/cameras/camera_wall_detector.h"
#include "game/world/cameras/correct_rotate_to_player_view.h"
#include "game/world/cameras/fog_of_war.h"
#include "game/world/cameras/full_map_camera.h"
#include "game/world/cameras/game_camera.h"
#include "game/world/cameras/mini_map_camera.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterCameras() {
  Register<GameCamera, CameraPoint, CameraSwitcher, CameraWallDetector, CorrectRotateToPlayerView>();
  Register<MiniMapCamera, FullMapCamera, FogOfWarConstructor, FogOfWarDetector>();
}

}  // namespace vt
