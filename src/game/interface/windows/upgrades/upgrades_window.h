#pragma once

#include <string>

#include "game/interface/windows/game_window.h"
#include "game/interface/windows/upgrades/price.h"
#include "game/kit/required_singleton.h"

namespace vt {

class EquipItem;
class PlayerPerk;

/// The hero's status, and five categories in which he spends what he has found: on himself, his equipment,
/// his weapons, his psi powers and the arena buildings.
class UpgradesWindow : public RequiredSingleton<UpgradesWindow, GameWindow> {
public:
  static void Describe(Schema<UpgradesWindow>& schema);

  /// Lights the first `count` pips of a row.
  static void SetVisualUpgradeValue(Object& row, int count);
  /// Makes a pip that has just been bought flare up.
  static void FlashPip(Object& row, int index);
  static void SetPriceOnUpgradeButton(Object& button, Price price);
  /// "Level 1" for level 0.
  static std::string LevelCaption(int level);
  /// Shows an object that its animator fades in.
  static void FadeIn(Object& panel, std::string_view trigger);

  /// Opens on the category that was shown last.
  void ShowWindow();
  void HideWindow();
  void UpdateWindow();
  void UpdateCurrency();
  void SwitchCategory(const std::string& name);
  void SwitchCurrentWeapon(int index);
  void SwitchCurrentBuilding(int index);

  // The character

  void ClickUpgradeHealth();
  void ClickUpgradeEnergy();
  void ClickUpgradeArmor();
  void ShowPerkInfoPanel(PlayerPerk& perk);
  void PerkInfoPanelImproveAction();

  // The items

  void ClickOnEquipSlot(int index);
  void ClickOnBagSlot(int index);
  void ShowItemInfoPanel(EquipItem& item);
  void ItemInfoPanelEquipAction();
  void ItemInfoPanelUnEquipAction();
  void ItemInfoPanelImproveAction();

  Ref<Object> menu;                     ///< "STATUS", and a button named after each category.
  Ref<Object> categoriesPanelsContent;  ///< A panel named after each category.

  Ref<Object> characterPanel;  ///< Carried; its rows are linked one by one below.
  Ref<Object> hpPanel, mpPanel, armorPanel;
  Ref<Object> perkPanel, perkInfoPanel, perkFab;

  Ref<Object> itemsPanel;  ///< Carried; its lists are linked one by one below.
  Ref<Object> equipSlotsContent, bagSlotsContent, interactBagSlotsContent;
  Ref<Object> itemInfoPanel, bagSlotFab, interactBagSlotFab;

  /// Child i of a selector and of its content stands for weapon slot i, or for building i of the catalogue.
  Ref<Object> weaponsPanel, weaponsSelector, weaponsContent;
  Ref<Object> buildingsPanel, buildingsSelector, buildingsContent;
  Ref<Object> psiPanel;  ///< A notice that there is no power yet, then a panel for each power.

private:
  static void DescribeCharacter(Schema<UpgradesWindow>& schema);
  static void DescribeItems(Schema<UpgradesWindow>& schema);
  static void DescribeArsenal(Schema<UpgradesWindow>& schema);

  void OnFrame() override;

  void UpdateStatus();
  void UpdateCharacter();
  void UpdateItems();
  void UpdateWeapons();
  void UpdateAbilities();
  void UpdateBuildings();
  void UpgradeStat(Object& panel, int& step);

  std::string _activeCategory = "Character";
  int _activeWeaponPanel = 0;
  int _activeBuldingPanel = 0;
  Ref<PlayerPerk> _selectedPerk;
  Ref<EquipItem> _selectedItem;
  int _selectedEquipSlotIndex = 0;
  bool _itemIsEquiped = false;
};

}  // namespace vt
