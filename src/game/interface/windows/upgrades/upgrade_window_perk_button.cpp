/*
 * Fills a perk's icon, level caption and pips, and on a click hands the perk to the upgrades
 * window, which opens its details. `perk` must be set before UdpateInfo or a click, as both
 * dereference it.
 */
#include "game/interface/windows/upgrades/upgrade_window_perk_button.h"

#include "game/interface/windows/upgrades/upgrades_window.h"
#include "game/state/audio_engine.h"
#include "game/world/player/perks/player_perk.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/image.h"
#include "runtime/ui/text.h"

namespace vt {

void UpgradeWindowPerkButton::Describe(Schema<UpgradeWindowPerkButton>& schema) {
  using Self = UpgradeWindowPerkButton;
  schema.Base<Control>().Field<&Self::iconImage>("iconImage").Field<&Self::lvlText>("lvlText");
  schema.Field<&Self::valuesContainer>("valuesContainer");
}

void UpgradeWindowPerkButton::ShowPerk(const PlayerPerk& perk, Image& icon, Text& level, Object& pips) {
  icon.sprite = perk.icon;
  level.text = UpgradesWindow::LevelCaption(perk.currLevel);
  // LevelCaption adds 1 itself, but the pip count needs it added here: level 0 lights one pip.
  UpgradesWindow::SetVisualUpgradeValue(pips, perk.currLevel + 1);
}

void UpgradeWindowPerkButton::UdpateInfo() { ShowPerk(*perk, *iconImage, *lvlText, *valuesContainer); }

void UpgradeWindowPerkButton::OnPointerClick(PointerEvent& /*event*/) {
  UpgradesWindow::Instance()->ShowPerkInfoPanel(*perk);
  AudioEngine::Instance()->PlaySound("Click3");
}

}  // namespace vt
