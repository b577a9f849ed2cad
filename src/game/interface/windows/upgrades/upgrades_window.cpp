/*
 * Runs the frame of the upgrades window: opening and closing, Escape, the status gauges, the
 * currencies and the change of category. UpdateWindow is the common refresh: it redraws the status
 * and currencies, then runs the update of the one category named by `_activeCategory`. The other
 * categories keep their old content until SwitchCategory stores their name and refreshes again.
 * The static helpers draw pips, prices and captions alike for the panels of the categories.
 */
#include "game/interface/windows/upgrades/upgrades_window.h"

#include "game/interface/hud/game_ui.h"
#include "game/kit/localisation/qolt_localizator.h"
#include "game/state/audio_engine.h"
#include "game/state/bag.h"
#include "game/state/provider.h"
#include "game/world/player/player.h"
#include "runtime/animation/animator.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/groups.h"
#include "runtime/ui/slider.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

constexpr int kLevelText = 88;

void ShowGauge(Object& gauge, float fraction, std::string text) {
  gauge.At<Slider>("Slider").SetValue(fraction);
  gauge.At<Text>("_value").text = std::move(text);
}

// `value` fills the slider and `shownValue` is only printed, so the text can be rounded without
// moving the bar. `maximum` must not be 0.
void ShowGauge(Object& gauge, float value, float shownValue, float maximum) {
  ShowGauge(gauge, value / maximum, ToText(shownValue) + "/" + ToText(maximum));
}

}  // namespace

void UpgradesWindow::Describe(Schema<UpgradesWindow>& schema) {
  using Self = UpgradesWindow;
  schema.Field<&Self::menu>("menu").Field<&Self::categoriesPanelsContent>("categoriesPanelsContent");
  schema.Method<&Self::ShowWindow>("ShowWindow").Method<&Self::HideWindow>("HideWindow");
  schema.Method<&Self::UpdateWindow>("UpdateWindow").Method<&Self::SwitchCategory>("SwitchCategory");
  DescribeCharacter(schema);
  DescribeItems(schema);
  DescribeArsenal(schema);
}

// Child 0 of a pip is its lit part, so a dark pip still shows its frame. A count beyond the row
// lights it all.
void UpgradesWindow::SetVisualUpgradeValue(Object& row, int count) {
  for (int i = 0; i < row.childCount(); ++i) row.Child(i).Child(0).SetActive(i < count);
}

// The index counts from 0, so the number of steps held before a purchase is the index of the pip
// it adds.
void UpgradesWindow::FlashPip(Object& row, int index) { row.Child(index).At("FX").Show(); }

void UpgradesWindow::SetPriceOnUpgradeButton(Object& button, Price price) {
  price.ShowIn(button.At<Text>("Price/_value"));
}

std::string UpgradesWindow::LevelCaption(int level) { return Localise(kLevelText) + " " + ToText(level + 1); }

void UpgradesWindow::FadeIn(Object& panel, std::string_view trigger) {
  // Zeroed before the object is shown, so that it doesn't appear at full strength before the
  // animator takes over.
  panel.Get<OpacityGroup>()->opacity = 0;
  panel.Show();
  panel.Get<Animator>()->SetTrigger(trigger);
}

void UpgradesWindow::ShowWindow() {
  UpdateWindow();
  Get<OpacityGroup>()->opacity = 0;
  Open("ShowUpgradesWindow");
}

void UpgradesWindow::HideWindow() {
  Close();
  GameUI::Instance()->UpdatePlayerGauges();
  AudioEngine::Instance()->PlaySound("Click5");
}

void UpgradesWindow::OnFrame() {
  if (!EscapePressed()) return;
  // Each press closes one layer: open details first, and the window itself only when neither
  // details panel is up.
  if (itemInfoPanel->active())
    itemInfoPanel->Hide();
  else if (perkInfoPanel->active())
    perkInfoPanel->Hide();
  else
    HideWindow();
}

void UpgradesWindow::UpdateWindow() {
  struct Category {
    std::string_view name;
    void (UpgradesWindow::*update)();
    // Null for a category without a marker; its button's "Marker" is then left alone.
    bool Provider::*hasNews;
  };
  static constexpr Category kCategories[] = {
      {"Character", &UpgradesWindow::UpdateCharacter, nullptr},
      {"Items", &UpgradesWindow::UpdateItems, &Provider::newItemMarker},
      {"Weapons", &UpgradesWindow::UpdateWeapons, &Provider::newWeaponMarker},
      {"Abilities", &UpgradesWindow::UpdateAbilities, &Provider::newPsiMarker},
      {"Buildings", &UpgradesWindow::UpdateBuildings, &Provider::newBuildingMarker},
  };

  UpdateStatus();
  UpdateCurrency();
  for (const Category& category : kCategories) {
    const bool viewed = category.name == _activeCategory;
    if (viewed) (this->*category.update)();
    if (!category.hasNews) continue;

    // A reference, so that clearing it changes the Provider's own flag. It is cleared before the
    // marker is drawn, so viewing a category puts out its marker in the same refresh.
    bool& hasNews = (*Provider::Instance()).*category.hasNews;
    if (viewed) hasNews = false;
    menu->At(category.name).At("Marker").SetActive(hasNews);
  }
}

void UpgradesWindow::UpdateStatus() {
  const Player& player = *Player::Instance();
  ShowGauge(menu->At("STATUS/HP"), player.hp, std::trunc(player.hp), player.GetMaxHP());
  ShowGauge(menu->At("STATUS/MP"), player.mp, player.mp, player.GetMaxMP());
  ShowGauge(menu->At("STATUS/ARMOR"), player.armor, std::trunc(player.armor), player.GetMaxARMOR());

  // Multiplied before the whole-number division, which would otherwise lose the fraction: 45 of
  // 200 gives 22. The cap holds the text at 100% when experience exceeds the level's need, as 250
  // of 200 would give 125.
  const int percent = std::min(player.currExp * 100 / player.expToLevel, 100);
  ShowGauge(menu->At("STATUS/EXP"), static_cast<float>(player.currExp) / player.expToLevel,
            fmt::format("{} | {}%", LevelCaption(player.currLevel), percent));
}

void UpgradesWindow::UpdateCurrency() {
  const Bag& bag = *Bag::Instance();
  menu->At<Text>("STATUS/Credit/_value").text = ToText(bag.credit);
  menu->At<Text>("STATUS/Z/_value").text = ToText(bag.z);
  menu->At<Text>("STATUS/Spares/_value").text = ToText(bag.spares);
}

void UpgradesWindow::SwitchCategory(const std::string& name) {
  // Stored first, because UpdateWindow refreshes only the category named here.
  _activeCategory = name;
  UpdateWindow();
  for (Object& panel : categoriesPanelsContent->children()) {
    panel.SetActive(panel.name == name);
    // A panel's name also finds its button, so each child of the content needs a button of the
    // same name in `menu`.
    menu->At(panel.name).At("_active").SetActive(panel.name == name);
  }
  FadeIn(*categoriesPanelsContent, "UpgradesWindowSwitchCategory");
  AudioEngine::Instance()->PlaySound("Click1");
}

}  // namespace vt
