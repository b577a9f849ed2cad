/*
 * Exposes a placed object's id, its layer and its exemption from layer switching to scene data by
 * name.
 */
#include "game/world/floor/game_object_layer.h"

#include "runtime/scene/schema.h"

namespace vt {

void GameObjectLayer::Describe(Schema<GameObjectLayer>& schema) {
  schema.Field<&GameObjectLayer::objectId>("objectId").Field<&GameObjectLayer::currentLayer>("currentLayer");
  schema.Field<&GameObjectLayer::dontShow>("dontShow");
}

}  // namespace vt
