#include "game/world/interact/register.h"

#include "game/world/interact/door.h"
#include "game/world/interact/laser_door.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterInteract() { Register<Door, LaserDoor>(); }

}  // namespace vt
