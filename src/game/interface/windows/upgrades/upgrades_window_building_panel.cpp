/*
 * Ties the four tracks of a panel to one entry of the building catalogue, picked by
 * `buildingIndex`. The entry is looked up again on each call, so a purchase made through UpgradeOf
 * shows in the next UpdatePanel. Captions combine the base values set on the panel with the effect
 * of each upgrade.
 */
#include "game/interface/windows/upgrades/upgrades_window_building_panel.h"

#include <array>

#include "game/state/battle_arena_buildings_bd.h"
#include "runtime/scene/scene.h"

namespace vt {

void UpgradesWindowBuildingPanel::Describe(Schema<UpgradesWindowBuildingPanel>& schema) {
  using Self = UpgradesWindowBuildingPanel;
  schema.Base<TracksPanel>().Field<&Self::buildingIndex>("buildingIndex");
  schema.Field<&Self::param1LocalizId>("param1LocalizId").Field<&Self::param1BaseValue>("param1BaseValue");
  schema.Field<&Self::param2LocalizId>("param2LocalizId").Field<&Self::param2BaseValue>("param2BaseValue");
  schema.Field<&Self::param3LocalizId>("param3LocalizId").Field<&Self::param3BaseValue>("param3BaseValue");
  schema.Field<&Self::param4LocalizId>("param4LocalizId").Field<&Self::param4BaseValue>("param4BaseValue");
  schema.Field<&Self::isPercent1>("isPercent1").Field<&Self::isPercent2>("isPercent2");
  schema.Field<&Self::isPercent3>("isPercent3").Field<&Self::isPercent4>("isPercent4");
}

BattleArenaBuildingBdItem& UpgradesWindowBuildingPanel::building() const {
  return BattleArenaBuildingsBD::Instance()->buildings.at(buildingIndex);
}

bool UpgradesWindowBuildingPanel::Unlocked() const { return building().canBuild; }

Upgrade& UpgradesWindowBuildingPanel::UpgradeOf(int track) const {
  using Item = BattleArenaBuildingBdItem;
  static constexpr std::array kUpgrades{&Item::upgrade1, &Item::upgrade2, &Item::upgrade3, &Item::upgrade4};
  // Tracks count from 1 and the array from 0, so track 1 reads `upgrade1`. Track 0 or 5 makes `at`
  // throw.
  return building().*kUpgrades.at(track - 1);
}

void UpgradesWindowBuildingPanel::UpdatePanel() {
  const BattleArenaBuildingBdItem& item = building();
  ShowTrack(1, param1LocalizId, param1BaseValue + item.upgrade1.GetEffectValue(), isPercent1);
  // The one track whose effect is subtracted: a base of 50 and an effect of 10 show 40.
  ShowTrack(2, param2LocalizId, param2BaseValue - item.upgrade2.GetEffectValue(), isPercent2);
  ShowTrack(3, param3LocalizId, param3BaseValue + item.upgrade3.GetEffectValue(), isPercent3);
  // This effect is a fraction and its base is already in hundredths: 100 and 0.25 show 125.
  ShowTrack(4, param4LocalizId, param4BaseValue + item.upgrade4.GetEffectValue() * 100, isPercent4);
}

}  // namespace vt
