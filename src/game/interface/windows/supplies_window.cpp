/*
 * Offers supplies in return for rewarded adverts. A button's bonus name goes to
 * ClickOnBonusButton, which checks whether the supply can be used and starts the advert; the same
 * name then reaches GetBonus, which delivers, reports and redraws the buttons. One table ties the
 * names to their buttons and supplies.
 */
#include "game/interface/windows/supplies_window.h"

#include <algorithm>

#include "game/interface/windows/ad_supply.h"
#include "game/kit/ads/ads_manager.h"
#include "game/kit/analytics/collect_analytics.h"
#include "game/world/player/player_attack_controller.h"
#include "game/world/player/weapons/weapon.h"
#include "runtime/animation/animator.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/groups.h"

namespace vt {
namespace {

// Has no row in the supply table, so FindSupply returns null for it and GetBonus handles it by
// name.
constexpr std::string_view kNoMoreAdverts = "ads";

struct Offer {
  std::string_view bonus;
  std::string_view button;
  const AdSupply* supply;
};

// The first column must match the names that the buttons send, and the second is a path below the
// "Window" object.
const Offer kSupplyOffers[] = {
    {"hp", "StatusParent/BonusHealthButton", &AdSupply::kHealth},
    {"mp", "StatusParent/BonusManaButton", &AdSupply::kEnergy},
    {"armor", "StatusParent/BonusDefenceButton", &AdSupply::kArmor},
    {"pistol", "AmmoParent/BonusPistolAmmo", AdSupply::AmmoFor(WeaponSlot::kPistol)},
    {"shotgun", "AmmoParent/BonusShotgunAmmo", AdSupply::AmmoFor(WeaponSlot::kShotgun)},
    {"automat", "AmmoParent/BonusAutomatAmmo", AdSupply::AmmoFor(WeaponSlot::kAutomat)},
};

// Null means that the name is no supply, which callers must allow for.
const AdSupply* FindSupply(std::string_view bonus) {
  const Offer* found = std::ranges::find(kSupplyOffers, bonus, &Offer::bonus);
  return found != std::end(kSupplyOffers) ? found->supply : nullptr;
}

/// Pistol rounds are on offer from the start; other ammunition comes with its weapon.
bool OnOffer(const AdSupply& supply) {
  // The slot is compared first, so a weapon is looked up only for slots above the pistol's.
  return supply.weaponIndex <= WeaponSlot::kPistol ||
         PlayerAttackController::Instance()->GetWeapon(supply.weaponIndex)->canEquip;
}

void ReportReward(std::string kind, const std::string& bonus) {
  CollectAnalytics::LogEvent("reward_from_supplies_panel", std::move(kind), bonus, false,
                             CollectAnalytics::CollectType::Infinity);
}

}  // namespace

void SuppliesWindow::Describe(Schema<SuppliesWindow>& schema) {
  using Self = SuppliesWindow;
  schema.Field<&Self::noNeedInformer>("noNeedInformer");
  schema.Method<&Self::ShowWindow>("ShowWindow").Method<&Self::HideWindow>("HideWindow");
  schema.Method<&Self::ClickOnBonusButton>("ClickOnBonusButton").Method<&Self::GetBonus>("GetBonus");
}

void SuppliesWindow::ShowWindow() {
  UpdateWindow();
  // Clears away a notice left from an earlier visit.
  noNeedInformer->Hide();
  Get<OpacityGroup>()->opacity = 0;
  Open("ShowSuppliesWindow");
}

void SuppliesWindow::OnFrame() {
  if (EscapePressed()) HideWindow();
}

void SuppliesWindow::UpdateWindow() {
  Object& window = At("Window");
  for (const Offer& offer : kSupplyOffers) {
    // Buttons that are not on offer are filled in as well and then hidden.
    Object& button = window.At(offer.button);
    offer.supply->ShowOn(button);
    button.SetActive(OnOffer(*offer.supply));
  }
  window.At("BonusBlockInterstitial").SetActive(Provider::Instance()->CanShowInterstitial());
}

void SuppliesWindow::ClickOnBonusButton(const std::string& bonus) {
  if (const AdSupply* supply = FindSupply(bonus)) {
    // An exhausted supply ignores the click, and one that is not needed shows the notice instead,
    // so neither costs the player an advert. The "ads" bonus has no supply and skips both checks.
    if (supply->Exhausted()) return;
    if (!supply->Needed()) return ShowNoNeedInformer();
  }
  AdsManager::ShowRewarded(object(), "GetBonus", bonus);
}

void SuppliesWindow::GetBonus(const std::string& bonus) {
  // The supply is looked up again because the advert carries just the bonus name. A delivery that
  // returns false is not reported.
  if (bonus == kNoMoreAdverts) {
    Provider::Instance()->blockInterstitial = true;
    ReportReward("other", bonus);
  } else if (const AdSupply* supply = FindSupply(bonus); supply && supply->Deliver()) {
    // Ammunition is reported as "weapon" and other supplies as "status", so "pistol" goes out as
    // "weapon" and "hp" as "status".
    ReportReward(supply->kind == AdSupply::Kind::Ammo ? "weapon" : "status", bonus);
  }
  // Redrawn even when nothing was delivered, so the buttons match the present state.
  UpdateWindow();
}

void SuppliesWindow::ShowNoNeedInformer() {
  noNeedInformer->Show();
  noNeedInformer->Get<Animator>()->SetTrigger("SuppliesWindowNoNeedInformer");
}

}  // namespace vt
