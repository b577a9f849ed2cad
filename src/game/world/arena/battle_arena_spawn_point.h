#pragma once

#include "runtime/scene/component.h"
#include "runtime/scene/routine.h"

namespace vt {

class BattleArena;

/// Where an arena's enemies come from. Its first child and its collider are for the editor.
class BattleArenaSpawnPoint : public Component {
public:
  static void Describe(Schema<BattleArenaSpawnPoint>& schema);

  void Prepare(BattleArena& arena);
  /// The effect warns the player; the enemy follows a moment later, already after the hero.
  Routine SpawnEnemy(Ref<Object> enemyObj);

  Ref<BattleArena> battleArena;
  Ref<Object> spawnFX;
};

}  // namespace vt
