/*
 * Registers the arena components in one call, together with the build window. A new kind of
 * building AI belongs in these lists beside the others.
 */
#include "game/world/arena/register.h"

#include "game/interface/windows/build_window.h"
#include "game/world/arena/battle_arena.h"
#include "game/world/arena/battle_arena_building_base.h"
#include "game/world/arena/battle_arena_light.h"
#include "game/world/arena/battle_arena_spawn_point.h"
#include "game/world/arena/battle_arena_trigger.h"
#include "game/world/arena/buildings/battle_arena_building.h"
#include "game/world/arena/buildings/building_detectors.h"
#include "game/world/arena/buildings/tesla_coil_ai.h"
#include "game/world/arena/buildings/totem_patronage_ai.h"
#include "game/world/arena/buildings/turrets.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterArenas() {
  Register<BattleArena, BattleArenaTrigger, BattleArenaSpawnPoint, BattleArenaLight,
           BattleArenaBuildingBase>();
  Register<BattleArenaBuilding, BuildingEnemyDetector, BuildingPlayerDetector>();
  // TurretAI is left out because it is abstract; its fields come in through Base<TurretAI> in the
  // Describe of each derived turret.
  Register<TurretBlasterAI, TurretSawAI, TeslaCoilAI, TotemPatronageAI>();
  Register<BuildWindow>();
}

}  // namespace vt
