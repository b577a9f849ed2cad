/*
 * Recolours a decal by writing the given colour, alpha included, to its sprite view.
 */
#include "game/world/props/game_decal.h"

#include "runtime/render/sprite_view.h"
#include "runtime/scene/schema.h"

namespace vt {

void GameDecal::Describe(Schema<GameDecal>& schema) { schema.Field<&GameDecal::sprite>("sprite"); }

void GameDecal::SetSpriteColor(Color color) { sprite->color = color; }

}  // namespace vt
