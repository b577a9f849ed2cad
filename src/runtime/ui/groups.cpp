/*
 * Registers the opacity group's settings, which controls and the hit test look up on enclosing
 * objects.
 */
#include "runtime/ui/groups.h"

#include "runtime/scene/schema.h"

namespace vt {

void OpacityGroup::Describe(Schema<OpacityGroup>& schema) {
  schema.Field<&OpacityGroup::opacity>("opacity").Field<&OpacityGroup::blocksInput>("blocksInput");
  schema.Field<&OpacityGroup::interactable>("interactable");
}

}  // namespace vt
