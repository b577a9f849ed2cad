/*
 * Shows one weapon's four tracks, its mastery and its offer of bonus ammo, for the weapon picked
 * by `weaponIndex`. UpdatePanel redraws all three from the weapon and its supply. The bonus runs
 * in two stages: GetBonusAmmo starts a rewarded ad, and SendBonusAmmoToPlayer delivers the ammo
 * when the ad reports back, then redraws the panel.
 */
#include "game/interface/windows/upgrades/upgrades_window_weapon_panel.h"

#include <array>

#include "game/interface/windows/ad_supply.h"
#include "game/kit/ads/ads_manager.h"
#include "game/kit/analytics/collect_analytics.h"
#include "game/world/player/player_attack_controller.h"
#include "game/world/player/weapons/weapon.h"
#include "game/world/player/weapons/weapon_mastery.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/slider.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

constexpr int kReserveText = 205;
constexpr int kMagazineText = 206;
constexpr int kReloadSpeedText = 207;
constexpr int kRateOfFireText = 208;
constexpr Color kMasteredTint{0, 1, 0, 1};

}  // namespace

void UpgradesWindowWeaponPanel::Describe(Schema<UpgradesWindowWeaponPanel>& schema) {
  using Self = UpgradesWindowWeaponPanel;
  schema.Base<TracksPanel>().Field<&Self::weaponIndex>("weaponIndex");
  schema.Field<&Self::masterySlider>("masterySlider").Field<&Self::masterySkillText>("masterySkillText");
  schema.Field<&Self::bonusAmmoPanel>("bonusAmmoPanel").Method<&Self::GetBonusAmmo>("GetBonusAmmo");
  schema.Method<&Self::SendBonusAmmoToPlayer>("SendBonusAmmoToPlayer");
}

Weapon& UpgradesWindowWeaponPanel::weapon() const {
  return *PlayerAttackController::Instance()->GetWeapon(weaponIndex);
}

bool UpgradesWindowWeaponPanel::Unlocked() const { return weapon().canEquip; }

Upgrade& UpgradesWindowWeaponPanel::UpgradeOf(int track) const {
  static constexpr std::array kUpgrades{&Weapon::maxAmmoUpgrades, &Weapon::capacityUpgrades,
                                        &Weapon::reloadSpeedUpgrades, &Weapon::rateOfFireUpgrades};
  // The array follows the order of the captions in UpdatePanel, and tracks count from 1: track 3
  // is the reload speed. The two orders must change together, or a button would buy another
  // track's upgrade.
  return weapon().*kUpgrades.at(track - 1);
}

void UpgradesWindowWeaponPanel::UpdatePanel() {
  const Weapon& gun = weapon();
  ShowTrack(1, kReserveText, gun.GetMaxBagAmmo());
  ShowTrack(2, kMagazineText, gun.GetClipAmmo());
  // Shown in hundredths: a speed of 1.5 reads as 150.
  ShowTrack(3, kReloadSpeedText, gun.GetReloadSpeed() * 100);
  // A score that grows with each step, where the pause between shots would shrink.
  ShowTrack(4, kRateOfFireText, (gun.rateOfFire + gun.rateOfFireUpgrades.GetEffectValue()) * 100);
  UpdateMastery();

  const AdSupply* ammo = AdSupply::AmmoFor(weaponIndex);
  // Skipped when the weapon has no ammo supply or no `bonusAmmoPanel` is linked.
  if (ammo && bonusAmmoPanel) ammo->ShowOn(bonusAmmoPanel->At("ButtonBonusAmmo"));
}

void UpgradesWindowWeaponPanel::UpdateMastery() {
  const WeaponMastery& mastery = *weapon().mastery;
  // The slider's parent is the whole progress row, which gives way to the skill text once mastery
  // is complete.
  Object& progress = *masterySlider->object().parent();
  progress.SetActive(!mastery.IsComplete());
  masterySkillText->SetActive(mastery.IsComplete());
  // The path climbs from the row to its sibling. The tint is only ever set here, not taken back.
  if (mastery.IsComplete()) progress.At<Image>("../IconBack").color = kMasteredTint;

  // 30 of 40 fills the slider to 0.75; the target must not be 0.
  masterySlider->SetValue(static_cast<float>(mastery.currProgress) / mastery.targetProgress);
  progress.At<Text>("_value").text = fmt::format("{}/{}", mastery.currProgress, mastery.targetProgress);
}

void UpgradesWindowWeaponPanel::GetBonusAmmo() {
  const AdSupply* ammo = AdSupply::AmmoFor(weaponIndex);
  // Checked before the ad, so that the player doesn't watch one for ammo he can't use or get.
  if (!ammo || !ammo->Needed() || ammo->Exhausted()) return;
  // The method is passed by name, so this string has to match the one registered in Describe.
  AdsManager::ShowRewarded(object(), "SendBonusAmmoToPlayer", weaponIndex);
}

void UpgradesWindowWeaponPanel::SendBonusAmmoToPlayer(int weaponIndex) {
  const AdSupply* ammo = AdSupply::AmmoFor(weaponIndex);
  // Without a delivery there is neither a redraw nor a logged reward.
  if (!ammo || !ammo->Deliver()) return;
  UpdatePanel();
  CollectAnalytics::LogEvent("reward_from_upgrade_panel", "weapon", weaponIndex, false,
                             CollectAnalytics::CollectType::Infinity);
}

}  // namespace vt
