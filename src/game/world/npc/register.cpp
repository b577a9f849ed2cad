/*
 * Registers the dialogue and character components in one call.
 */
#include "game/world/npc/register.h"

#include "game/world/npc/dialogue.h"
#include "game/world/npc/npc.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterNpc() { Register<Dialogue, Npc>(); }

}  // namespace vt
