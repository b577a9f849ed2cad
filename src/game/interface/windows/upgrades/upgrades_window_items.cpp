/*
 * Lists the equipped items, the bag and the special items, and shows the details of a clicked
 * item, where it can be equipped, taken off or improved. A click records the item, and whether it
 * is worn, in the window's fields; the three actions then work on that selection, so they need a
 * click first. Each successful action ends in a redraw through UpdateWindow, since slots are
 * rebuilt rather than patched.
 */
#include "game/interface/windows/upgrades/upgrades_window.h"
#include "game/state/audio_engine.h"
#include "game/state/bag.h"
#include "game/state/common.h"
#include "game/world/items/equip_item.h"
#include "game/world/items/item_for_interact.h"
#include "game/world/player/player.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/button.h"
#include "runtime/ui/image.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

constexpr int kLastImproveLevel = 3;

// An improvement costs the same number in both currencies: at a price of 30 it takes 30 credits
// and 30 spares.
Price CreditPrice(const EquipItem& item) { return {Price::Currency::Credit, item.GetUpgradePrice()}; }
Price SparesPrice(const EquipItem& item) { return {Price::Currency::Spares, item.GetUpgradePrice()}; }

/// `marks` has a child for each level of improvement.
void ShowItem(const EquipItem& item, Object& icon, Object& marks) {
  icon.Get<Image>()->sprite = item.icon;
  // Lights only the mark of the current level: level 2 lights child 1. Level 0 matches no child,
  // so an unimproved item shows none.
  for (int i = 0; i < marks.childCount(); ++i) marks.Child(i).SetActive(i == item.improveLevel - 1);
}

void ShowEquipSlot(Object& slot, Ref<EquipItem> item) {
  slot.At("Empty").SetActive(!item);
  slot.At("Icon").SetActive(static_cast<bool>(item));
  slot.At<Text>("Descr").text = item ? item->GetDescr() : "";
  // Skipped for an empty slot, whose old picture remains but is hidden with "Icon".
  if (item) ShowItem(*item, slot.At("Icon"), slot.At("Icon/ImprovedIcon"));
}

}  // namespace

void UpgradesWindow::DescribeItems(Schema<UpgradesWindow>& schema) {
  using Self = UpgradesWindow;
  schema.Field<&Self::itemsPanel>("itemsPanel");
  schema.Field<&Self::equipSlotsContent>("equipSlotsContent").Field<&Self::itemInfoPanel>("itemInfoPanel");
  schema.Field<&Self::bagSlotsContent>("bagSlotsContent").Field<&Self::bagSlotFab>("bagSlotFab");
  schema.Field<&Self::interactBagSlotsContent>("interactBagSlotsContent");
  schema.Field<&Self::interactBagSlotFab>("interactBagSlotFab");
  schema.Method<&Self::ClickOnEquipSlot>("ClickOnEquipSlot");
  schema.Method<&Self::ItemInfoPanelEquipAction>("ItemInfoPanelEquipAction");
  schema.Method<&Self::ItemInfoPanelUnEquipAction>("ItemInfoPanelUnEquipAction");
  schema.Method<&Self::ItemInfoPanelImproveAction>("ItemInfoPanelImproveAction");
}

void UpgradesWindow::UpdateItems() {
  for (int i = 0; i < Player::kEquipSlots; ++i)
    ShowEquipSlot(equipSlotsContent->Child(i), Player::Instance()->GetItemFromEquipSlot(i));

  const Bag& bag = *Bag::Instance();
  Common::RemoveAllChildsInParent(*bagSlotsContent);
  for (int i = 0; i < bag.object().childCount(); ++i) {
    Object& slot = Instantiate(*bagSlotFab, bagSlotsContent);
    ShowItem(*bag.object().Child(i).Get<EquipItem>(), slot.Child(0), slot.Child(1));
    // `i` is captured by value and names a child of the bag, so it holds only while the bag's
    // order does. Rebuilding the slots on a refresh gives them matching indices again.
    slot.Get<Button>()->onClick.Add([this, i] { ClickOnBagSlot(i); });
  }

  Common::RemoveAllChildsInParent(*interactBagSlotsContent);
  // These items are display only: their slots get no click handler.
  for (const Ref<ItemForInteract> item : bag.specialItemsContent->AllInChildren<ItemForInteract>()) {
    Object& slot = Instantiate(*interactBagSlotFab, interactBagSlotsContent);
    slot.Child(0).Get<Image>()->sprite = item->icon;
    slot.At<Text>("Name").text = item->GetName();
  }
}

void UpgradesWindow::ClickOnEquipSlot(int index) {
  const Ref<EquipItem> item = Player::Instance()->GetItemFromEquipSlot(index);
  if (!item) return;
  // Kept because UnEquipItem takes a slot, not an item.
  _selectedEquipSlotIndex = index;
  // Set before the details are shown, since ShowItemInfoPanel chooses its buttons by it.
  _itemIsEquiped = true;
  ShowItemInfoPanel(*item);
  AudioEngine::Instance()->PlaySound("Click3");
}

void UpgradesWindow::ClickOnBagSlot(int index) {
  // The slot index keeps its old value, which does no harm: only the unequip button uses it, and
  // that is hidden for a bag item.
  _itemIsEquiped = false;
  ShowItemInfoPanel(*Bag::Instance()->object().Child(index).Get<EquipItem>());
  AudioEngine::Instance()->PlaySound("Click3");
}

void UpgradesWindow::ShowItemInfoPanel(EquipItem& item) {
  _selectedItem = &item;
  Object& window = itemInfoPanel->At("Window");
  ShowItem(item, window.At("IconBack/Icon"), window.At("IconBack/ImprovedIcon"));
  window.At<Text>("Descr").text = item.GetDescr();

  // GetFreeEquipSlot gives -1 when all slots are taken. A worn item gets the unequip button, a bag
  // item the equip button or, without a free slot, the notice.
  const bool slotIsFree = Player::Instance()->GetFreeEquipSlot() != -1;
  window.At("BUTTONS/ButtonEquip").SetActive(!_itemIsEquiped && slotIsFree);
  window.At("BUTTONS/ButtonUnEquip").SetActive(_itemIsEquiped);
  window.At("NoFreeSlot").SetActive(!_itemIsEquiped && !slotIsFree);

  Object& improve = window.At("BUTTONS/ButtonUpgrade");
  improve.SetActive(item.improveLevel < kLastImproveLevel);
  CreditPrice(item).ShowIn(improve.At<Text>("Credit/_value"));
  SparesPrice(item).ShowIn(improve.At<Text>("Spares/_value"));
  FadeIn(*itemInfoPanel, "ShowItemInfoPanel");
}

void UpgradesWindow::ItemInfoPanelEquipAction() {
  Player::Instance()->EquipItem(*_selectedItem);
  UpdateWindow();
  // The details close because the item has moved, while `_itemIsEquiped` still tells where it was.
  itemInfoPanel->Hide();
}

void UpgradesWindow::ItemInfoPanelUnEquipAction() {
  Player::Instance()->UnEquipItem(_selectedEquipSlotIndex);
  UpdateWindow();
  itemInfoPanel->Hide();
}

void UpgradesWindow::ItemInfoPanelImproveAction() {
  EquipItem& item = *_selectedItem;
  const Price credit = CreditPrice(item);
  const Price spares = SparesPrice(item);
  // Both prices are checked before either is paid, so a purchase can't stop halfway: with 30
  // credits and 10 spares against a price of 20, nothing is taken.
  if (item.improveLevel >= kLastImproveLevel || !credit.Affordable() || !spares.Affordable()) return;
  credit.Pay();
  spares.Pay();

  // Only a worn item has its effect in force. It is removed at the old level and applied at the
  // new one, so what comes off matches what was put on; a bag item just gains the level.
  if (_itemIsEquiped) item.RemoveEffect();
  ++item.improveLevel;
  if (_itemIsEquiped) item.ApplyEffect();

  ShowItemInfoPanel(item);
  UpdateWindow();
  AudioEngine::Instance()->PlaySound("BuyForZ");
}

}  // namespace vt
