#pragma once

#include "game/interface/windows/upgrades/tracks_panel.h"

namespace vt {

struct BattleArenaBuildingBdItem;

/// The tracks of one kind of arena building: its power, its energy cost, its speciality and its range.
class UpgradesWindowBuildingPanel : public TracksPanel {
public:
  static void Describe(Schema<UpgradesWindowBuildingPanel>& schema);

  UpgradesWindowBuildingPanel() : TracksPanel(Price::Currency::Spares, "BuyForCredit") {}

  bool Unlocked() const override;
  Upgrade& UpgradeOf(int track) const override;
  void UpdatePanel() override;

  int buildingIndex = 0;
  // Each track's caption: its name, what it shows before the first step, and whether that is a percentage.
  int param1LocalizId = 0, param2LocalizId = 0, param3LocalizId = 0, param4LocalizId = 0;
  float param1BaseValue = 0, param2BaseValue = 0, param3BaseValue = 0, param4BaseValue = 0;
  bool isPercent1 = false, isPercent2 = false, isPercent3 = false, isPercent4 = false;

private:
  BattleArenaBuildingBdItem& building() const;
};

}  // namespace vt
