/*
 * Writes each colour from the inherited logic to one light, so a blink changes its colour alone.
 */
#include "game/world/props/game_light.h"

#include "runtime/render/light.h"
#include "runtime/scene/schema.h"

namespace vt {

void GameLight::Describe(Schema<GameLight>& schema) {
  schema.Base<ColorBehaviour>().Field<&GameLight::sourceLight>("sourceLight");
}

void GameLight::Paint(Color color) { sourceLight->color = color; }

}  // namespace vt
