/*
 * Names the fields through which content fills the catalogue of arena buildings.
 */
#include "game/state/battle_arena_buildings_bd.h"

#include "runtime/scene/schema.h"

namespace vt {

void BattleArenaBuildingBdItem::Describe(Schema<BattleArenaBuildingBdItem>& schema) {
  using Item = BattleArenaBuildingBdItem;
  schema.Field<&Item::ident>("ident").Field<&Item::buildingGO>("buildingGO");
  schema.Field<&Item::canBuild>("canBuild").Field<&Item::onlyOnePerArena>("onlyOnePerArena");
  // The upgrades are four named fields, not a list, so a fifth would need a new member and a new
  // line here.
  schema.Field<&Item::upgrade1>("upgrade1").Field<&Item::upgrade2>("upgrade2");
  schema.Field<&Item::upgrade3>("upgrade3").Field<&Item::upgrade4>("upgrade4");
}

void BattleArenaBuildingsBD::Describe(Schema<BattleArenaBuildingsBD>& schema) {
  schema.Field<&BattleArenaBuildingsBD::buildings>("buildings");
}

}  // namespace vt
