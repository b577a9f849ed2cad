/*
 * Maps a quest item's fields to the schema for loading and looks its name up by nameLocalizId at
 * each call of GetName.
 */
#include "game/world/items/item_for_interact.h"

#include "game/kit/localisation/qolt_localizator.h"
#include "runtime/scene/schema.h"

namespace vt {

void ItemForInteract::Describe(Schema<ItemForInteract>& schema) {
  schema.Field<&ItemForInteract::ident>("ident").Field<&ItemForInteract::icon>("icon");
  schema.Field<&ItemForInteract::nameLocalizId>("nameLocalizId");
}

std::string ItemForInteract::GetName() const { return Localise(nameLocalizId); }

}  // namespace vt
