/*
 * Registers the enemy components with the scene schema in one call: the enemy with its detector,
 * looks and buffs, then the monster AIs, then the presentation window.
 */
#include "game/world/enemy/register.h"

#include "game/interface/windows/enemy_presentation_window.h"
#include "game/world/enemy/buff.h"
#include "game/world/enemy/enemy.h"
#include "game/world/enemy/enemy_looks.h"
#include "game/world/enemy/monsters.h"
#include "game/world/enemy/player_detector.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterEnemies() {
  Register<Enemy, PlayerDetector, HitFlash, EnemyDissolve, Buff, BuffEnemyStunTeslaCoil>();
  Register<Enemy1_AI, Enemy4_AI, Enemy5_AI, Enemy6_AI>();
  Register<EnemyPresentationWindow>();
}

}  // namespace vt
