/*
 * Removes the OptimizationComponents found in a copied tree, each from the object that holds it.
 */
#include "editor/frame/idle.h"

#include "game/world/optimisation/optimization_component.h"
#include "runtime/scene/object.h"

namespace vt {

void MakeIdle(Object& copy) {
  for (const Ref<OptimizationComponent> sleeper : copy.AllInChildren<OptimizationComponent>())
    sleeper->object().Remove(*sleeper);
}

}  // namespace vt
