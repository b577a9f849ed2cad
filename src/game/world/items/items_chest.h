#pragma once

#include <vector>

#include "game/world/interact/interact_object.h"
#include "runtime/core/color.h"

namespace vt {

class GameItem;

/// A chest that offers a choice of two pickups, once. It twinkles until it is opened.
class ItemsChest : public InteractObject {
public:
  static void Describe(Schema<ItemsChest>& schema);

  void PrepareObject() override;
  void OnInteract() override;
  void SetUsed() override;

  // The two of `availableItems` that are on offer.
  const GameItem& firstItem() const { return *availableItems.at(item1index); }
  const GameItem& secondItem() const { return *availableItems.at(item2index); }

  int item1index = 0;
  int item2index = 0;
  std::vector<Ref<GameItem>> availableItems;  ///< Level files store indices: add at the end only.

  Ref<Object> visualMarker;
  Ref<Object> miniMapElement;
  Ref<Object> shaderTwinkleGo1, shaderTwinkleGo2;  ///< Either may be absent.
  Color color = kClear;                            ///< The twinkle's present colour.

private:
  void OnFrame() override;

  void Tint(Color tint) const;
};

}  // namespace vt
