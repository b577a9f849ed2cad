/*
 * Switches an enemy's work, animation, walking and first two children off and on together through
 * SetAwake. Sleep refuses a dead enemy or one with a target, and Wake a dead one; the base class
 * then leaves its flag as it was.
 */
#include "game/world/optimisation/enemy_optimization.h"

#include "game/world/enemy/enemy.h"
#include "runtime/animation/animator.h"
#include "runtime/navigation/nav_agent.h"
#include "runtime/scene/scene.h"

namespace vt {

void EnemyOptimization::Describe(Schema<EnemyOptimization>& schema) {
  schema.Base<OptimizationComponent>().Field<&EnemyOptimization::e>("e");
}

bool EnemyOptimization::Sleep() {
  if (e->dead() || e->currentTarget) return false;
  // Must be read before SetAwake turns the agent off. An agent that was off already then stays off
  // on waking.
  _couldWalk = e->agent->enabled();
  SetAwake(false);
  return true;
}

bool EnemyOptimization::Wake() {
  if (e->dead()) return false;
  SetAwake(true);
  return true;
}

void EnemyOptimization::SetAwake(bool awake) {
  e->isWork = awake;
  e->animator->SetEnabled(awake);
  e->agent->SetEnabled(awake && _couldWalk);
  object().Child(0).SetActive(awake);
  object().Child(1).SetActive(awake);
}

}  // namespace vt
