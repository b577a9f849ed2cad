/*
 * Draws the hero's three stats and his perks, and sells improvements to both for Z. A purchase
 * checks the limit, pays, raises the step or level and then calls UpdateWindow, which redraws
 * everything from the Player. The perk details work on `_selectedPerk`, so ShowPerkInfoPanel must
 * have run before PerkInfoPanelImproveAction.
 */
#include "game/interface/windows/upgrades/upgrade_window_perk_button.h"
#include "game/interface/windows/upgrades/upgrades_window.h"
#include "game/kit/localisation/qolt_localizator.h"
#include "game/state/audio_engine.h"
#include "game/state/common.h"
#include "game/world/player/perks/player_perk.h"
#include "game/world/player/player.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/image.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

constexpr int kHealthText = 191;
constexpr int kEnergyText = 192;
constexpr int kArmorText = 193;
// Perk levels count from 0, so a perk has three, captioned 1 to 3.
constexpr int kLastPerkLevel = 2;
/// The arrowheads before the next level's line are small letters: set larger and bold, they can be read.
constexpr std::string_view kMarkStyle = "<size=48><b>";
constexpr std::string_view kMarkStyleEnd = "</b></size>";

// The price of the next step: 1 at step 0, 4 at step 3.
Price StatPrice(int step) { return {Price::Currency::Z, step + 1}; }
// The price of the next level, starting one higher than a stat's: 2 at level 0, 3 at level 1.
Price PerkPrice(const PlayerPerk& perk) { return {Price::Currency::Z, perk.currLevel + 2}; }

void ShowStat(Object& panel, int nameText, float maximum, int step) {
  panel.At<Text>("Descr").text = Localise(nameText) + ": " + ToText(maximum);
  UpgradesWindow::SetVisualUpgradeValue(panel.At("Value"), step);
  Object& button = panel.At("ButtonUpgrade");
  // Hidden at the last step, when there is nothing left to buy; the price written below is then
  // not seen.
  button.SetActive(step < Player::kLastStatStep);
  UpgradesWindow::SetPriceOnUpgradeButton(button, StatPrice(step));
}

}  // namespace

void UpgradesWindow::DescribeCharacter(Schema<UpgradesWindow>& schema) {
  using Self = UpgradesWindow;
  schema.Field<&Self::characterPanel>("characterPanel");
  schema.Field<&Self::hpPanel>("hpPanel").Field<&Self::mpPanel>("mpPanel").Field<&Self::armorPanel>(
      "armorPanel");
  schema.Field<&Self::perkPanel>("perkPanel").Field<&Self::perkInfoPanel>("perkInfoPanel");
  schema.Field<&Self::perkFab>("perkFab");
  schema.Method<&Self::ClickUpgradeHealth>("ClickUpgradeHealth");
  schema.Method<&Self::ClickUpgradeEnergy>("ClickUpgradeEnergy");
  schema.Method<&Self::ClickUpgradeArmor>("ClickUpgradeArmor");
  schema.Method<&Self::PerkInfoPanelImproveAction>("PerkInfoPanelImproveAction");
}

void UpgradesWindow::UpdateCharacter() {
  const Player& player = *Player::Instance();
  ShowStat(*hpPanel, kHealthText, player.GetMaxHP(), player.hpUpgardeStep);
  ShowStat(*mpPanel, kEnergyText, player.GetMaxMP(), player.energyUpgradeStep);
  ShowStat(*armorPanel, kArmorText, player.GetMaxARMOR(), player.armorUpgradeStep);

  Object& tiles = perkPanel->At("Content");
  // The tiles are rebuilt from the perks on each refresh, so old ones must go first or they would
  // pile up.
  Common::RemoveAllChildsInParent(tiles);
  for (Object& perk : player.perksContainer->children()) {
    UpgradeWindowPerkButton& tile = *Instantiate(*perkFab, &tiles).Get<UpgradeWindowPerkButton>();
    tile.perk = perk.Get<PlayerPerk>();
    tile.UdpateInfo();
  }
  // Counts the tiles just made, so the old ones have to be out of the container by now.
  perkPanel->At("NoPerksText").SetActive(tiles.childCount() == 0);
  perkPanel->At("InfoIcon").SetActive(tiles.childCount() > 0);
}

void UpgradesWindow::ClickUpgradeHealth() { UpgradeStat(*hpPanel, Player::Instance()->hpUpgardeStep); }

void UpgradesWindow::ClickUpgradeEnergy() { UpgradeStat(*mpPanel, Player::Instance()->energyUpgradeStep); }

void UpgradesWindow::ClickUpgradeArmor() { UpgradeStat(*armorPanel, Player::Instance()->armorUpgradeStep); }

// `step` refers to the Player's own field, so raising it here is what records the purchase.
void UpgradesWindow::UpgradeStat(Object& panel, int& step) {
  // The limit is tested before Pay, so that nothing is charged for a stat that is already full.
  if (step >= Player::kLastStatStep || !StatPrice(step).Pay()) return;
  // Done before the step rises: going from 2 to 3 adds the pip with index 2.
  FlashPip(panel.At("Value"), step);
  ++step;
  UpdateWindow();
  AudioEngine::Instance()->PlaySound("BuyForZ");
}

void UpgradesWindow::ShowPerkInfoPanel(PlayerPerk& perk) {
  _selectedPerk = &perk;
  Object& window = perkInfoPanel->At("Window");
  UpgradeWindowPerkButton::ShowPerk(perk, window.At<Image>("Perk/Icon"), window.At<Text>("Perk/_lvl"),
                                    window.At("Steps"));

  const bool improvable = perk.currLevel < kLastPerkLevel;
  std::string& description = window.At<Text>("Descr").text;
  description = perk.GetDescr();
  if (improvable) {
    // The colour opens inside the enlarged marks and closes after the next level's description, so
    // both are lime, while size and bold end with the marks.
    description += fmt::format("{}\n<color=lime>˅ ˅ ˅\n{}", kMarkStyle, kMarkStyleEnd);
    description += perk.GetDescr(perk.currLevel + 1) + "</color>";
  }

  Object& button = window.At("BUTTONS/ButtonUpgrade");
  button.SetActive(improvable);
  PerkPrice(perk).ShowIn(button.At<Text>("Currency/_value"));
  FadeIn(*perkInfoPanel, "ShowPerkInfoPanel");
}

void UpgradesWindow::PerkInfoPanelImproveAction() {
  PlayerPerk& perk = *_selectedPerk;
  if (perk.currLevel >= kLastPerkLevel || !PerkPrice(perk).Pay()) return;
  // The effect is removed while the perk still has its old level and applied again at the new one.
  // Raising the level first would make RemoveEffect run at a level that was never applied.
  perk.RemoveEffect();
  ++perk.currLevel;
  perk.ApplyEffect();
  UpdateWindow();
  // The refresh above redraws the tiles but not the open details, so these are filled again, which
  // also replays their fade.
  ShowPerkInfoPanel(perk);
  AudioEngine::Instance()->PlaySound("BuyForZ");
}

}  // namespace vt
