/*
 * Brings an arena's enemies into the world, each after a short warning effect. Prepare has to run
 * first: SpawnEnemy uses the arena stored there both as the parent of the new enemy and to
 * initialise it.
 */
#include "game/world/arena/battle_arena_spawn_point.h"

#include "game/world/arena/battle_arena.h"
#include "game/world/enemy/enemy.h"
#include "game/world/optimisation/enemy_optimization.h"
#include "game/world/player/player.h"
#include "runtime/physics/collider.h"
#include "runtime/scene/scene.h"

namespace vt {

namespace {

constexpr float kWarningTime = 0.5f;

}  // namespace

void BattleArenaSpawnPoint::Describe(Schema<BattleArenaSpawnPoint>& schema) {
  schema.Field<&BattleArenaSpawnPoint::spawnFX>("spawnFX");
}

void BattleArenaSpawnPoint::Prepare(BattleArena& arena) {
  object().Child(0).Hide();
  Get<BoxCollider>()->SetEnabled(false);
  battleArena = arena;
}

Routine BattleArenaSpawnPoint::SpawnEnemy(Ref<Object> enemyObj) {
  // Hidden first, so that Show is a real change even when the effect is still up from an earlier
  // spawn.
  spawnFX->Hide();
  spawnFX->Show();
  co_await Seconds(kWarningTime);

  const Object& copy =
      Instantiate(*enemyObj, object().position(), object().rotation(), battleArena->object());
  copy.Get<EnemyOptimization>()->applyOnStart = false;
  Enemy& enemy = *copy.Get<Enemy>();
  enemy.Initialize(battleArena);
  enemy.SetTargetForSelf(Player::Instance()->object(), false);
}

}  // namespace vt
