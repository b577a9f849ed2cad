/*
 * Registers the floor's components, and names FloorBuilder::ReadAhead as the step that reads a
 * builder's level file while its scene loads.
 */
#include "game/world/floor/register.h"

#include "game/world/floor/floor_builder.h"
#include "game/world/floor/game_object_layer.h"
#include "game/world/floor/level_engine.h"
#include "runtime/scene/scenes.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterFloor() {
  Register<LevelEngine, GameObjectLayer, FloorBuilder>();
  Scenes::ReadAheadFor("FloorBuilder", &FloorBuilder::ReadAhead);
}

}  // namespace vt
