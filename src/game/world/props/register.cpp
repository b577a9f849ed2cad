/*
 * Registers the prop component types in a single call.
 */
#include "game/world/props/register.h"

#include "game/world/props/color_variations.h"
#include "game/world/props/enemy_model_variants.h"
#include "game/world/props/fx_drop_fall.h"
#include "game/world/props/fx_sparks.h"
#include "game/world/props/game_decal.h"
#include "game/world/props/game_light.h"
#include "game/world/props/industrial_fan.h"
#include "game/world/props/mechanism.h"
#include "game/world/props/object_mover.h"
#include "game/world/props/steam_fx.h"
#include "game/world/props/stop_collision.h"
#include "game/world/props/trap_hit_collider.h"
#include "game/world/props/trap_pipe_steam.h"
#include "runtime/scene/schema.h"

namespace vt {

// A new prop component needs its header above and its type in one of these lists. `ColorBehaviour`
// is abstract and not listed; its fields reach the schema through the `Base` calls of
// `ColorVariations` and `GameLight`.
void RegisterProps() {
  Register<ColorVariations, GameLight, GameDecal, FXSparks, SteamFX, FxDropFall>();
  Register<IndustrialFan, Mechanism, Mechanism2, ObjectMover, EnemyModelVariants>();
  Register<TrapPipeSteam, TrapHitCollider, StopCollision>();
}

}  // namespace vt
