/*
 * Deals damage when a collider enters the trigger, with separate amounts for the hero and for
 * enemies; other colliders are ignored, and in the editor so is everything.
 */
#include "game/world/props/trap_hit_collider.h"

#include "game/world/enemy/enemy.h"
#include "game/world/floor/level_engine.h"
#include "game/world/player/player.h"
#include "runtime/physics/collider.h"
#include "runtime/scene/schema.h"

namespace vt {

void TrapHitCollider::Describe(Schema<TrapHitCollider>& schema) {
  schema.Field<&TrapHitCollider::playerDamage>("playerDamage")
      .Field<&TrapHitCollider::enemyDamage>("enemyDamage");
}

void TrapHitCollider::OnTriggerEnter(Collider& other) {
  if (LevelEngine::InEditor()) return;
  // The hero is looked for first, so one entry deals one hit at most.
  if (const auto player = other.Get<Player>())
    player->Hit({}, playerDamage, false);
  else if (const auto enemy = other.Get<Enemy>())
    enemy->Hit({}, enemyDamage, false);
}

}  // namespace vt
