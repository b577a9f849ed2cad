/*
 * Registers the showroom's script with the scene system.
 */
#include "game/story/showroom/register.h"

#include "game/story/showroom/showroom.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterShowroom() { Register<Showroom>(); }

}  // namespace vt
