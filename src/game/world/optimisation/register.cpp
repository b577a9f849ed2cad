/*
 * Registers the detector and the two concrete sleepers. OptimizationComponent is abstract and
 * serves only as their schema base.
 */
#include "game/world/optimisation/register.h"

#include "game/world/optimisation/enemy_optimization.h"
#include "game/world/optimisation/optimization_component.h"
#include "game/world/optimisation/optimization_object.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterOptimisation() { Register<OptimizationDetector, EnemyOptimization, OptimizationObject>(); }

}  // namespace vt
