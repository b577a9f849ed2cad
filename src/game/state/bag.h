#pragma once

#include "runtime/scene/component.h"

namespace vt {

class EquipItem;

/// The inventory. The carried equipment is the children of its object.
class Bag : public Singleton<Bag> {
public:
  static void Describe(Schema<Bag>& schema);

  // Nothing here tests the balance: a buyer does that first.
  void AddCredit(int value) { credit += value; }
  void RemoveCredit(int value) { credit -= value; }
  void AddZ(int value) { z += value; }
  void RemoveZ(int value) { z -= value; }
  void AddSpares(int value) { spares += value; }
  void RemoveSpares(int value) { spares -= value; }

  /// Adds a copy of the item.
  void AddItemInBag(const EquipItem& item);
  /// Removes every quest item of that ident.
  void RemoveSpecialItem(std::string_view ident);
  bool HaveSpecialItem(std::string_view ident) const;

  int credit = 0;
  int z = 0;
  int spares = 0;

  int grayCard = 0;
  int blueCard = 0;
  int greenCard = 0;
  int redCard = 0;
  int magentaCard = 0;
  int goldCard = 0;

  Ref<Object> specialItemsContent;  ///< Its children are the quest items.
};

}  // namespace vt
