#pragma once

#include "runtime/scene/component.h"

namespace vt {

class Image;
class ItemsChest;
class Text;

/// The choice between the two items of a chest. It does not pause the game.
class ChestItemSelector : public Component {
public:
  static void Describe(Schema<ChestItemSelector>& schema);

  void ShowWindow(ItemsChest& opened);
  void UpdateWindow();
  void HideWindow();

  /// 0 and 1 take that item; 2 asks for the advert that gives both.
  void SelectItem(int slot);
  void GetBothItemsForAds();

  Ref<Image> icon1, icon2;
  Ref<Text> title1, title2;
  Ref<ItemsChest> chest;  ///< Empty once it has paid out.
};

}  // namespace vt
