/*
 * Registers the components of this floor together; a new one has to join the list.
 */
#include "game/story/floor0/register.h"

#include "game/story/floor0/first_door_monitor.h"
#include "game/story/floor0/npc_kesh_logic.h"
#include "game/story/floor0/tutorial_level.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterFloor0() { Register<TutorialLevel, FirstDoorMonitor, NpcKeshLogic>(); }

}  // namespace vt
