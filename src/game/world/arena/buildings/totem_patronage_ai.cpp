/*
 * Lends the hero extra defence while he is in range. Leaving and the end of work both take it back
 * through Release, which does nothing when nobody is protected.
 */
#include "game/world/arena/buildings/totem_patronage_ai.h"

#include "game/state/battle_arena_buildings_bd.h"
#include "game/world/player/player.h"
#include "runtime/scene/scene.h"

namespace vt {

void TotemPatronageAI::Describe(Schema<TotemPatronageAI>& schema) {
  schema.Field<&TotemPatronageAI::baseEffectValue>("baseEffectValue");
  schema.Field<&TotemPatronageAI::protectFx>("protectFx");
}

void TotemPatronageAI::PlayerEnterDetectorTrigger(Player& player) {
  // Keeps a repeated entry from stacking: two entries at 20 leave +20, not +40.
  Release();
  targetPlayer = player;
  _givenDefence = baseEffectValue + building->bdItem().upgrade1.GetEffectValue();
  player.defence += _givenDefence;
  protectFx->Show();
}

void TotemPatronageAI::Release() {
  if (!targetPlayer) return;
  targetPlayer->defence -= _givenDefence;
  targetPlayer = nullptr;
  protectFx->Hide();
}

}  // namespace vt
