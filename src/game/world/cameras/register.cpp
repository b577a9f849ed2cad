#include "game/world/cameras/register.h"

#include "game/world/cameras/fog_of_war.h"
#include "game/world/cameras/full_map_camera.h"
#include "game/world/cameras/mini_map_camera.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterCameras() { Register<MiniMapCamera, FullMapCamera, FogOfWarConstructor, FogOfWarDetector>(); }

}  // namespace vt
