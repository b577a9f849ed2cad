/*
 * Shows one psi power, picked by `psiIndex`, as a panel with a single captioned track. The power
 * is fetched anew on each call, so the panel keeps no copy of its state.
 */
#include "game/interface/windows/upgrades/upgrades_window_psi_panel.h"

#include "game/world/player/perks/psi.h"
#include "game/world/player/player_attack_controller.h"
#include "runtime/scene/scene.h"

namespace vt {

void UpgradesWindowPsiPanel::Describe(Schema<UpgradesWindowPsiPanel>& schema) {
  using Self = UpgradesWindowPsiPanel;
  schema.Base<TracksPanel>()
      .Field<&Self::psiIndex>("psiIndex")
      .Field<&Self::param1LocalizId>("param1LocalizId");
  schema.Field<&Self::param1BaseValue>("param1BaseValue").Field<&Self::isPercent1>("isPercent1");
}

Psi& UpgradesWindowPsiPanel::psi() const { return *PlayerAttackController::Instance()->GetPsi(psiIndex); }

bool UpgradesWindowPsiPanel::Unlocked() const { return psi().canEquip; }

Upgrade& UpgradesWindowPsiPanel::UpgradeOf(int track) const {
  // Tracks 2, 3 and 4 all give the second upgrade, so no track number fails here.
  return track == 1 ? psi().param1Upgrades : psi().param2Upgrades;
}

void UpgradesWindowPsiPanel::UpdatePanel() {
  // Before the first step the effect has to be 0 for the caption to show the base value.
  ShowTrack(1, param1LocalizId, param1BaseValue + UpgradeOf(1).GetEffectValue(), isPercent1);
}

}  // namespace vt
