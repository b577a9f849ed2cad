/*
 * Copies the hero to and from a PlayerFile: stats, weapons, psi powers, perks and worn equipment.
 * Weapons, powers and perks are matched by ident, and one that the game does not know is skipped.
 * Upgrades have no ident, so both directions take them from UpgradesOf in one fixed order.
 * RestoreHero sets the stats first, then arms, perks and equipment, and refreshes the HUD last,
 * when the numbers are final.
 */
#include "game/interface/hud/game_ui.h"
#include "game/state/common.h"
#include "game/state/perks_bd.h"
#include "game/state/saves/restoring.h"
#include "game/state/saves/snapshots.h"
#include "game/world/items/equip_item.h"
#include "game/world/player/perks/player_perk.h"
#include "game/world/player/perks/psi.h"
#include "game/world/player/player.h"
#include "game/world/player/player_attack_controller.h"
#include "game/world/player/weapons/weapon.h"
#include "game/world/player/weapons/weapon_mastery.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

std::array<Upgrade*, 4> UpgradesOf(Weapon& weapon) {
  // The order is part of the save format. Swapping two entries would give the steps in existing
  // files to the wrong upgrades.
  return {&weapon.maxAmmoUpgrades, &weapon.capacityUpgrades, &weapon.reloadSpeedUpgrades,
          &weapon.rateOfFireUpgrades};
}

std::array<Upgrade*, 2> UpgradesOf(Psi& psi) { return {&psi.param1Upgrades, &psi.param2Upgrades}; }

void CaptureArms(const PlayerAttackController& hands, PlayerFile& file) {
  if (hands.currentWeapon) file.hero.weapon = hands.currentWeapon->weaponIdent;
  if (hands.currentPsi) file.hero.psi = hands.currentPsi->psiIdent;
  // Weapons that the hero cannot equip are listed as well, and canEquip tells them apart.
  for (const Ref<Weapon> weapon : hands.weaponsContainer->AllInChildren<Weapon>()) {
    file.weapons.push_back({weapon->weaponIdent, weapon->canEquip, weapon->currAmmo, weapon->bagAmmo,
                            weapon->mastery->currProgress, CaptureSteps(UpgradesOf(*weapon))});
  }
  for (const Ref<Psi> psi : hands.psiContainer->AllInChildren<Psi>()) {
    file.powers.push_back({psi->psiIdent, psi->canEquip, CaptureSteps(UpgradesOf(*psi))});
  }
}

void RestoreWeapon(Weapon& weapon, const PlayerFile::Weapon& saved) {
  weapon.canEquip = saved.canEquip;
  // A negative count becomes 0, so -5 loads as 0. There is no upper limit at this point.
  weapon.currAmmo = std::max(saved.currAmmo, 0);
  weapon.bagAmmo = std::max(saved.bagAmmo, 0);
  weapon.mastery->currProgress = saved.masteryProgress;
  RestoreSteps(UpgradesOf(weapon), saved.steps);

  // Done after the ammo and the upgrade steps are set, so that the text is made from the restored
  // numbers.
  if (weapon.weaponType == Weapon::WeaponType::Distance) weapon.UpdateAmmoText();
  if (weapon.canEquip) GameUI::Instance()->weaponSelectorPanel->Child(weapon.weaponIndex).Show();
  // Only the progress is in the file, so a mastery that is complete must have its effect added
  // again on each load.
  if (weapon.mastery->IsComplete()) weapon.mastery->AddEffect();
}

void RestorePsi(Psi& psi, const PlayerFile::Psi& saved) {
  psi.canEquip = saved.canEquip;
  RestoreSteps(UpgradesOf(psi), saved.steps);
  if (psi.canEquip) GameUI::Instance()->psiSelectorPanel->Child(psi.psiIndex).Show();
}

void RestoreArms(const PlayerAttackController& hands, const PlayerFile& file) {
  const auto weaponOf = [&](const std::string& ident) {
    return Known(hands.GetWeapon(ident), "weapon", ident);
  };
  const auto psiOf = [&](const std::string& ident) { return Known(hands.GetPsi(ident), "psi power", ident); };

  for (const PlayerFile::Weapon& saved : file.weapons) {
    if (const Ref<Weapon> weapon = weaponOf(saved.ident)) RestoreWeapon(*weapon, saved);
  }
  for (const PlayerFile::Psi& saved : file.powers) {
    if (const Ref<Psi> psi = psiOf(saved.ident)) RestorePsi(*psi, saved);
  }
  // Equipping waits until all weapons and powers have their saved state, so the one in hand is
  // taken up with its own ammo and upgrades.
  if (file.hero.weapon != kNoIdent) {
    if (const Ref<Weapon> weapon = weaponOf(file.hero.weapon)) weapon->EquipWeapon();
  }
  // An empty ident and kNoIdent both mean that no power was in hand.
  if (!file.hero.psi.empty() && file.hero.psi != kNoIdent) {
    if (const Ref<Psi> psi = psiOf(file.hero.psi)) psi->EquipPsi();
  }
}

}  // namespace

void CaptureHero(PlayerFile& file) {
  const Player& hero = *Player::Instance();
  // This replaces the whole hero record, so it has to come before CaptureArms, which fills in the
  // weapon and psi idents.
  file.hero = {.hp = hero.hp,
               .mp = hero.mp,
               .armor = hero.armor,
               .level = hero.currLevel,
               .exp = hero.currExp,
               .hpStep = hero.hpUpgardeStep,
               .mpStep = hero.energyUpgradeStep,
               .armorStep = hero.armorUpgradeStep};
  CaptureArms(*hero.playerAttackController, file);
  for (const Ref<PlayerPerk> perk : hero.perksContainer->AllInChildren<PlayerPerk>()) {
    file.perks.push_back({perk->ident, perk->currLevel});
  }
  for (int slot = 0; slot < Player::kEquipSlots; ++slot) {
    const Ref<EquipItem> item = hero.GetItemFromEquipSlot(slot);
    // An empty slot is written as a default record, which gives the list one entry for each slot.
    file.worn.push_back(item ? CaptureEquipment(*item) : PlayerFile::Equipment{});
  }
}

void RestoreHero(const PlayerFile& file) {
  Player& hero = *Player::Instance();
  hero.hp = file.hero.hp;
  hero.mp = file.hero.mp;
  hero.armor = file.hero.armor;
  // The hero's level stops at the end of the table, where its gauge stays full.
  const size_t levels = Common::Instance()->expToLevel.size();
  // The limit is one more than the size of the table, 11 for a table of 10 entries, to leave room
  // for the final level that lies past the last entry.
  hero.currLevel = WithinSteps(file.hero.level, levels + 1, "the hero's level");
  hero.expToLevel = Common::Instance()->GetExpToLevel(hero.currLevel);
  // Needs expToLevel for the level set above. If that is 100, a saved 130 is cut to 100 and a
  // saved -5 is raised to 0.
  hero.currExp = std::clamp(file.hero.exp, 0, hero.expToLevel);
  hero.hpUpgardeStep = std::min(file.hero.hpStep, Player::kLastStatStep);
  hero.energyUpgradeStep = std::min(file.hero.mpStep, Player::kLastStatStep);
  hero.armorUpgradeStep = std::min(file.hero.armorStep, Player::kLastStatStep);

  RestoreArms(*hero.playerAttackController, file);
  for (const PlayerFile::Perk& saved : file.perks) {
    const Ref<PlayerPerk> perk = Known(PerksBD::Instance()->GetPerk(saved.ident), "perk", saved.ident);
    // The saved level is checked against the number of effects that this perk has now, which may
    // differ from when the file was written.
    if (perk) hero.AddPerk(*perk, WithinSteps(saved.level, perk->effects.size(), saved.ident));
  }
  for (const PlayerFile::Equipment& saved : file.worn) {
    const Ref<EquipItem> item = RestoreEquipment(saved);
    // The place in the saved list is not handed on, so it decides only the order in which items
    // are put on. Once no slot is free, the remaining items are left off.
    if (item && hero.GetFreeEquipSlot() >= 0) hero.EquipItem(*item);
  }

  GameUI& hud = *GameUI::Instance();
  hud.UpdatePlayerGauges();
  // The mark is set by hand from the restored energy, and shows at 0 or below.
  hud.buttonPsi->At("NoEnergy").SetActive(hero.mp <= 0);
}

}  // namespace vt
