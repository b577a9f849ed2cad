/*
 * Makes the object of a clicked row the selection through Engine, then closes the list of
 * candidates.
 */
#include "editor/frame/deep_selector_fab.h"

#include "editor/frame/engine.h"
#include "runtime/scene/scene.h"

namespace vt {

void DeepSelectorFab::Describe(Schema<DeepSelectorFab>& schema) {
  schema.Method<&DeepSelectorFab::Click>("Click");
}

void DeepSelectorFab::Click() {
  Engine::Instance()->SetSelector(targetGO);
  Engine::Instance()->deepSelector->Hide();
}

}  // namespace vt
