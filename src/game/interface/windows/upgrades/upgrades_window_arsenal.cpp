/*
 * Shows the categories built from track panels. Weapons and buildings share one catalogue scheme,
 * in which child i of the selector and child i of the content are the same entry, and the window
 * keeps the chosen index. UpdateCatalogue redraws the whole list on a refresh, while Choose only
 * recolours the entries and swaps two panels on a click. Psi powers have no selector: the panels
 * of all unlocked powers are shown together.
 */
#include "game/interface/windows/upgrades/tracks_panel.h"
#include "game/interface/windows/upgrades/upgrades_window.h"
#include "game/state/audio_engine.h"
#include "game/state/upgrade.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/image.h"
#include "runtime/ui/slider.h"

// The three categories whose upgrades lie on panels of tracks: weapons, psi powers and buildings.
namespace vt {
namespace {

constexpr Color kEntryTint{0, 0, 0, 0.8f};
constexpr Color kChosenEntryTint{0.07f, 0.7f, 0, 0.8f};

float Progress(const Upgrade& upgrade) {
  return upgrade.values.empty() ? 0 : static_cast<float>(upgrade.currUpgradeStep + 1) / upgrade.values.size();
}

TracksPanel& PanelAt(Object& content, int index) { return *content.Child(index).Get<TracksPanel>(); }

/// Lists what the hero has, and shows the chosen panel; a notice stands in while he lacks that one.
void UpdateCatalogue(Object& category, Object& selector, Object& content, int chosen) {
  for (int i = 0; i < selector.childCount(); ++i) {
    const TracksPanel& panel = PanelAt(content, i);
    const bool unlocked = panel.Unlocked();
    // A locked panel stays hidden even when chosen; the "Nothing" notice takes its place below.
    panel.object().SetActive(unlocked && i == chosen);

    Object& entry = selector.Child(i);
    entry.SetActive(unlocked);
    // `unlocked` is part of the condition, so the sliders of a hidden entry are not touched.
    for (int track = 1; unlocked && track <= TracksPanel::kTracks; ++track)
      entry.At<Slider>(fmt::format("Slider{}", track)).SetValue(Progress(panel.UpgradeOf(track)));
  }

  TracksPanel& panel = PanelAt(content, chosen);
  category.At("Nothing").SetActive(!panel.Unlocked());
  if (panel.Unlocked()) panel.UpdatePanel();
}

void Choose(Object& category, Object& selector, Object& content, int& chosen, int index) {
  if (index == chosen) return;
  for (int i = 0; i < selector.childCount(); ++i)
    selector.Child(i).Get<Image>()->color = i == index ? kChosenEntryTint : kEntryTint;

  // Locked entries are hidden from the selector, so a clicked one has a panel to show and the
  // notice must go.
  category.At("Nothing").Hide();
  // The old panel is found through `chosen`, so it has to be hidden before the index changes.
  // `chosen` refers to the window's field, which the next refresh reads.
  PanelAt(content, chosen).HidePanel();
  chosen = index;
  PanelAt(content, chosen).ShowPanel();
  AudioEngine::Instance()->PlaySound("SwitchClick");
}

}  // namespace

void UpgradesWindow::DescribeArsenal(Schema<UpgradesWindow>& schema) {
  using Self = UpgradesWindow;
  schema.Field<&Self::weaponsPanel>("weaponsPanel").Field<&Self::weaponsSelector>("weaponsSelector");
  schema.Field<&Self::weaponsContent>("weaponsContent").Field<&Self::psiPanel>("psiPanel");
  schema.Field<&Self::buildingsPanel>("buildingsPanel").Field<&Self::buildingsSelector>("buildingsSelector");
  schema.Field<&Self::buildingsContent>("buildingsContent");
  schema.Method<&Self::SwitchCurrentWeapon>("SwitchCurrentWeapon");
  schema.Method<&Self::SwitchCurrentBuilding>("SwitchCurrentBuilding");
}

void UpgradesWindow::UpdateWeapons() {
  UpdateCatalogue(*weaponsPanel, *weaponsSelector, *weaponsContent, _activeWeaponPanel);
}

void UpgradesWindow::UpdateBuildings() {
  UpdateCatalogue(*buildingsPanel, *buildingsSelector, *buildingsContent, _activeBuldingPanel);
}

void UpgradesWindow::SwitchCurrentWeapon(int index) {
  Choose(*weaponsPanel, *weaponsSelector, *weaponsContent, _activeWeaponPanel, index);
}

void UpgradesWindow::SwitchCurrentBuilding(int index) {
  Choose(*buildingsPanel, *buildingsSelector, *buildingsContent, _activeBuldingPanel, index);
}

void UpgradesWindow::UpdateAbilities() {
  // Starts at 1, since child 0 is the notice, which goes once an unlocked power is found.
  for (int i = 1; i < psiPanel->childCount(); ++i) {
    TracksPanel& panel = PanelAt(*psiPanel, i);
    if (!panel.Unlocked()) continue;
    panel.UpdatePanel();
    panel.object().Show();
    psiPanel->Child(0).Hide();
  }
}

}  // namespace vt
