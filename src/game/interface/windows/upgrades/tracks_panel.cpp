/*
 * Draws up to four upgrade tracks, with a caption, a row of pips and a price button for each, and
 * sells their steps. The numbered buy methods lead to Buy, which pays, raises the step and then
 * redraws both the panel and the window around it. Tracks are counted from 1 throughout.
 */
#include "game/interface/windows/upgrades/tracks_panel.h"

#include <array>

#include "game/interface/windows/upgrades/upgrades_window.h"
#include "game/kit/localisation/qolt_localizator.h"
#include "game/state/audio_engine.h"
#include "game/state/upgrade.h"
#include "runtime/animation/animator.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/groups.h"
#include "runtime/ui/text.h"

namespace vt {

void TracksPanel::Describe(Schema<TracksPanel>& schema) {
  using Self = TracksPanel;
  schema.Field<&Self::param1Text>("param1Text").Field<&Self::param1TransformValue>("param1TransformValue");
  schema.Field<&Self::param2Text>("param2Text").Field<&Self::param2TransformValue>("param2TransformValue");
  schema.Field<&Self::param3Text>("param3Text").Field<&Self::param3TransformValue>("param3TransformValue");
  schema.Field<&Self::param4Text>("param4Text").Field<&Self::param4TransformValue>("param4TransformValue");
  schema.Field<&Self::param1ButtonUpgrade>("param1ButtonUpgrade").Method<&Self::BuyParam1>("BuyParam1");
  schema.Field<&Self::param2ButtonUpgrade>("param2ButtonUpgrade").Method<&Self::BuyParam2>("BuyParam2");
  schema.Field<&Self::param3ButtonUpgrade>("param3ButtonUpgrade").Method<&Self::BuyParam3>("BuyParam3");
  schema.Field<&Self::param4ButtonUpgrade>("param4ButtonUpgrade").Method<&Self::BuyParam4>("BuyParam4");
}

void TracksPanel::ShowPanel() {
  // The contents are brought up to date before the fade begins, so old values do not show through.
  UpdatePanel();
  UpgradesWindow::FadeIn(object(), "ShowPanel");
}

void TracksPanel::HidePanel() {
  // A panel that is already hidden gets no trigger.
  if (object().active()) Get<Animator>()->SetTrigger("HidePanel");
}

// A fade that is cut short must not leave the panel half clear for the next visit.
void TracksPanel::OnDisable() { Get<OpacityGroup>()->opacity = 1; }

// Track 1 is element 0 of the array; a track outside 1 to 4 makes at() throw.
TracksPanel::Widgets TracksPanel::WidgetsOf(int track) const {
  return std::array{
      Widgets{param1Text, param1TransformValue, param1ButtonUpgrade},
      Widgets{param2Text, param2TransformValue, param2ButtonUpgrade},
      Widgets{param3Text, param3TransformValue, param3ButtonUpgrade},
      Widgets{param4Text, param4TransformValue, param4ButtonUpgrade},
  }
      .at(track - 1);
}

void TracksPanel::ShowTrack(int track, int nameText, float value, bool isPercent) {
  const Upgrade& upgrade = UpgradeOf(track);
  // A track without values leaves its widgets as they are.
  if (upgrade.values.empty()) return;

  const auto [caption, pips, button] = WidgetsOf(track);
  // Five digits hide the last bits of sums such as 0.34 + 0.02.
  caption->text = fmt::format("{}: {:.5g}{}", Localise(nameText), value, isPercent ? "%" : "");
  // Shows one pip for each value and hides the spare ones: with 5 values and 8 pips, the last 3
  // are hidden.
  for (int i = 0; i < pips->childCount(); ++i) pips->Child(i).SetActive(i < std::ssize(upgrade.values));
  // Steps count from 0 and this takes a count, so step 0 passes 1.
  UpgradesWindow::SetVisualUpgradeValue(*pips, upgrade.currUpgradeStep + 1);

  // The price is asked for only below the last step, and at the last step the button disappears.
  button->SetActive(!upgrade.IsMaxUpgrade());
  if (button->active())
    UpgradesWindow::SetPriceOnUpgradeButton(*button, {_currency, upgrade.GetUpgradePrice()});
}

void TracksPanel::Buy(int track) {
  Upgrade& upgrade = UpgradeOf(track);
  // The order matters: Pay takes the money as it checks, so the test for the last step has to come
  // first. The price is also read before the step rises, so the player pays what the button
  // showed.
  if (upgrade.IsMaxUpgrade() || !Price{_currency, upgrade.GetUpgradePrice()}.Pay()) return;
  upgrade.IncreaseUpgradeStep();
  // The step has already risen and is passed without adding 1: going from step 1 to 2 passes 2.
  UpgradesWindow::FlashPip(*WidgetsOf(track).pips, upgrade.currUpgradeStep);
  // Both redraws follow the payment and the new step, so they show the state after the purchase.
  UpdatePanel();
  UpgradesWindow::Instance()->UpdateWindow();
  AudioEngine::Instance()->PlaySound(_buySound);
}

}  // namespace vt
