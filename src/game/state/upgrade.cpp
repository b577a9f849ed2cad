/*
 * Counts an upgrade's bought steps from -1 up to the last index of `values`.
 */
#include "game/state/upgrade.h"

#include "runtime/scene/schema.h"

namespace vt {

void Upgrade::Describe(Schema<Upgrade>& schema) {
  schema.Field<&Upgrade::ident>("ident").Field<&Upgrade::icon>("icon");
  schema.Field<&Upgrade::currUpgradeStep>("currUpgradeStep");
  schema.Field<&Upgrade::values>("values").Field<&Upgrade::price>("price");
}

void Upgrade::IncreaseUpgradeStep() {
  // With three values the step climbs from -1 to 2 and stays; without values it stays at -1.
  if (!IsMaxUpgrade()) ++currUpgradeStep;
}

float Upgrade::GetEffectValue() const { return currUpgradeStep < 0 ? 0 : values.at(currUpgradeStep); }

}  // namespace vt
