/*
 * Registers the item components in one call. A new component type of this group belongs in the
 * list.
 */
#include "game/world/items/register.h"

#include "game/world/items/equip_item.h"
#include "game/world/items/game_item.h"
#include "game/world/items/item_for_interact.h"
#include "game/world/items/items_chest.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterItems() { Register<EquipItem, GameItem, ItemForInteract, ItemsChest>(); }

}  // namespace vt
