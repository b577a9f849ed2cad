#pragma once

#include "game/interface/windows/upgrades/tracks_panel.h"

namespace vt {

class Psi;

/// A psi power's upgrade. Its second track is not shown, since no power has a use for one.
class UpgradesWindowPsiPanel : public TracksPanel {
public:
  static void Describe(Schema<UpgradesWindowPsiPanel>& schema);

  UpgradesWindowPsiPanel() : TracksPanel(Price::Currency::Z, "BuyForZ") {}

  bool Unlocked() const override;
  Upgrade& UpgradeOf(int track) const override;
  void UpdatePanel() override;

  int psiIndex = 0;
  int param1LocalizId = 0;
  float param1BaseValue = 0;  ///< What the caption shows before the first step.
  bool isPercent1 = false;

private:
  Psi& psi() const;
};

}  // namespace vt
