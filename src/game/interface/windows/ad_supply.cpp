/*
 * Grants the hero health, energy, armour or ammunition from fixed offers, each tied by a member
 * pointer to its own counter in Provider. The offers themselves are constant: left() reaches
 * through the pointer, so the count of remaining uses lives in Provider alone. A caller takes one
 * of the three constants or asks AmmoFor, may test Needed, draws the offer with ShowOn and grants
 * it with Deliver.
 */
#include "game/interface/windows/ad_supply.h"

#include <algorithm>

#include "game/kit/localisation/qolt_localizator.h"
#include "game/world/player/player.h"
#include "game/world/player/player_attack_controller.h"
#include "game/world/player/weapons/weapon.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

using Kind = AdSupply::Kind;

constexpr int kRemainingText = 96;

// The last column is the key that AmmoFor searches by, so no two rows may share a slot.
constexpr AdSupply kAmmo[] = {
    {Kind::Ammo, &Provider::adRewardPistolLeft, 20, 15, WeaponSlot::kPistol},
    {Kind::Ammo, &Provider::adRewardShotgunLeft, 15, 6, WeaponSlot::kShotgun},
    {Kind::Ammo, &Provider::adRewardAutomatLeft, 15, 25, WeaponSlot::kAutomat},
    {Kind::Ammo, &Provider::adRewardPlasmerLeft, 8, 10, WeaponSlot::kPlasmer},
    {Kind::Ammo, &Provider::adRewardRocketLauncherLeft, 5, 1, WeaponSlot::kRocketLauncher},
    {Kind::Ammo, &Provider::adRewardQuasarLeft, 5, 2, WeaponSlot::kQuasar},
};

}  // namespace

const AdSupply AdSupply::kHealth{Kind::Health, &Provider::adRewardHpLeft, 20, 30};
const AdSupply AdSupply::kEnergy{Kind::Energy, &Provider::adRewardMpLeft, 15, 1};
const AdSupply AdSupply::kArmor{Kind::Armor, &Provider::adRewardArmorLeft, 15, 25};

// A slot without a row gives null, so test the result before using it.
const AdSupply* AdSupply::AmmoFor(int weaponIndex) {
  const AdSupply* found = std::ranges::find(kAmmo, weaponIndex, &AdSupply::weaponIndex);
  return found != std::end(kAmmo) ? found : nullptr;
}

bool AdSupply::Needed() const {
  const Player& player = *Player::Instance();
  switch (kind) {
    case Kind::Health: return player.hp < player.GetMaxHP();
    case Kind::Energy: return player.mp < player.GetMaxMP();
    case Kind::Armor: return player.armor < player.GetMaxARMOR();
    // Ammunition leaves the switch for the check below, which compares the bag of the weapon in
    // weaponIndex.
    case Kind::Ammo: break;
  }
  const Weapon& weapon = *player.playerAttackController->GetWeapon(weaponIndex);
  return weapon.bagAmmo < weapon.GetMaxBagAmmo();
}

bool AdSupply::Deliver() const {
  if (Exhausted()) return false;
  Player& player = *Player::Instance();
  switch (kind) {
    case Kind::Health: player.AddHealth(amount, false); break;
    case Kind::Energy: player.AddEnergy(amount); break;
    case Kind::Armor: player.AddArmor(amount, false); break;
    case Kind::Ammo: player.playerAttackController->GetWeapon(weaponIndex)->AddBagAmmo(amount); break;
  }
  // One use goes for each grant, whatever its amount. Needed is not asked here, so a caller that
  // wants to spare the count asks it first.
  --left();
  return true;
}

void AdSupply::ShowOn(Object& button) const {
  button.At<Text>("_amount").text = fmt::format("+{}", amount);
  // With 3 uses left, the pistol's offer shows "+15" and a count that ends in ": 3 / 20".
  button.At<Text>("_count").text = fmt::format("{}: {} / {}", Localise(kRemainingText), left(), allowance);
  button.At("LIMIT").SetActive(Exhausted());
}

}  // namespace vt
