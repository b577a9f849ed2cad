/*
 * Finds a perk by its ident, and turns a failed search into an empty reference that the caller can
 * test.
 */
#include "game/state/perks_bd.h"

#include "game/world/player/perks/player_perk.h"
#include "runtime/core/lists.h"
#include "runtime/scene/schema.h"

namespace vt {

void PerksBD::Describe(Schema<PerksBD>& schema) { schema.Field<&PerksBD::perks>("perks"); }

Ref<PlayerPerk> PerksBD::GetPerk(std::string_view ident) const {
  const Ref<PlayerPerk>* perk = FindBy(perks, &PlayerPerk::ident, ident);
  return perk ? *perk : nullptr;
}

}  // namespace vt
