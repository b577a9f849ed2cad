/*
 * Keeps two sets of child objects: equipment directly under the bag's own object, and quest items
 * under specialItemsContent, where they are found by ident.
 */
#include "game/state/bag.h"

#include "game/world/items/equip_item.h"
#include "game/world/items/item_for_interact.h"
#include "runtime/scene/scene.h"

namespace vt {

void Bag::Describe(Schema<Bag>& schema) {
  schema.Field<&Bag::credit>("credit").Field<&Bag::z>("z").Field<&Bag::spares>("spares");
  schema.Field<&Bag::grayCard>("grayCard")
      .Field<&Bag::blueCard>("blueCard")
      .Field<&Bag::greenCard>("greenCard");
  schema.Field<&Bag::redCard>("redCard")
      .Field<&Bag::magentaCard>("magentaCard")
      .Field<&Bag::goldCard>("goldCard");
  schema.Field<&Bag::specialItemsContent>("specialItemsContent");
  schema.Method<&Bag::HaveSpecialItem>("HaveSpecialItem");
}

void Bag::AddItemInBag(const EquipItem& item) { Instantiate(item.object(), object()); }

void Bag::RemoveSpecialItem(std::string_view ident) {
  for (Object& item : specialItemsContent->children()) {
    // Every child here must carry an ItemForInteract, whose ident is compared. The loop goes on
    // after a match, so duplicates go too.
    if (item.Get<ItemForInteract>()->ident == ident) item.Destroy();
  }
}

bool Bag::HaveSpecialItem(std::string_view ident) const {
  for (const Object& item : specialItemsContent->children()) {
    // A destroyed item can still be among the children for a while; without the doomed test, one
    // just removed would count as held.
    if (!item.doomed() && item.Get<ItemForInteract>()->ident == ident) return true;
  }
  return false;
}

}  // namespace vt
