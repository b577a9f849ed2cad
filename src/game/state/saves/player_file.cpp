/*
 * Lists which elements and attributes make up the player file and which members they belong to,
 * once for reading and writing. SaveDocument calls PlayerFile::Exchange, which passes each
 * record's Exchange a SaveValues set to one direction. The quoted names are the file format: after
 * renaming one, existing saves read that value as zero, false or empty, or are rejected where it
 * is required.
 */
#include "game/state/saves/player_file.h"

namespace vt {
namespace {

// The lowest step that a file may hold; anything below it is rejected on reading.
constexpr int kNoStep = -1;

template <size_t count>
using Names = std::array<std::string_view, count>;

// Names and values are paired by position, so the names must follow the order of the array. The
// count comes from the array alone: too many names do not compile, but one too few leaves an empty
// name.
template <class T, size_t count>
void ExchangeAll(SaveValues& values, std::array<T, count>& all, const Names<count>& names) {
  for (size_t i = 0; i < count; ++i) values(names[i], all[i]);
}

template <size_t count>
void ExchangeSteps(SaveValues& values, std::array<int, count>& steps, const Names<count>& names) {
  // A missing attribute reads as 0, not as kNoStep.
  for (size_t i = 0; i < count; ++i) values.AtLeast(kNoStep, names[i], steps[i]);
}

}  // namespace

void PlayerFile::Exchange(SaveDocument& document) {
  document.One("Technical", technical);
  document.Each("GlobalVars", "Var", variables);
  document.Each("Quests", "Quest", quests);
  document.Each("Documents", "Document", documents);
  document.Each("Buildings", "Building", buildings);
  document.One("Player", hero);
  document.Each("Perks", "Perk", perks);
  document.Each("Weapons", "Weapon", weapons);
  document.Each("PsiAbilities", "Psi", powers);
  document.One("BagMain", wallet);
  // Carried and worn pieces share one record type, so their element names must differ: elements
  // are found by name alone, and each list would otherwise read both.
  document.Each("BagSlots", "BagSlot", carried);
  document.Each("ItemsForInteract", "ItemForInteract", questItems);
  document.Each("EquipSlots", "EquipSlot", worn);
}

void PlayerFile::Technical::Exchange(SaveValues values) {
  // Written as a fixed text. On reading, the value lands in this local and is dropped, so it is
  // never checked.
  std::string project = "MainStory";
  values("GameVersion", gameVersion)("Project", project)("GameTime", gameTime)("CurrLevel", scene);
  values.Required("Difficult", difficulty);
  ExchangeAll(values, badges, {"ItemMarker", "WeaponMarker", "PsiMarker", "BuildingMarker"});
  ExchangeAll(values, rewardsLeft,
              {"RewardHpLeft", "RewardMpLeft", "RewardArmorLeft", "RewardPistolLeft", "RewardShotgunLeft",
               "RewardAutomatLeft", "RewardPlasmerLeft", "RewardRocketLauncherLeft", "RewardQuasarLeft"});
}

void PlayerFile::Variable::Exchange(SaveValues values) {
  values.Required("Ident", ident)("String", stringValue)("Int", intValue)("Float", floatValue);
}

void PlayerFile::Quest::Exchange(SaveValues values) {
  values.Required("Ident", ident).Required("Status", status)("Progress", progress);
}

void PlayerFile::Document::Exchange(SaveValues values) { values.Required("Ident", ident)("Readed", read); }

void PlayerFile::Building::Exchange(SaveValues values) {
  values.Required("Ident", ident)("CanBuild", canBuild);
  ExchangeSteps(values, steps, {"Upgrade1", "Upgrade2", "Upgrade3", "Upgrade4"});
}

void PlayerFile::Hero::Exchange(SaveValues values) {
  values("Hp", hp)("Mp", mp)("Armor", armor).AtLeast(0, "CurrLevel", level)("Exp", exp);
  values.AtLeast(0, "HpUpgradeStep", hpStep).AtLeast(0, "MpUpgradeStep", mpStep);
  // The weapon has to be in the file even when there is none, as "none".
  values.AtLeast(0, "ArmorUpgradeStep", armorStep).Required("CurrWeapon", weapon)("CurrPsi", psi);
}

void PlayerFile::Perk::Exchange(SaveValues values) {
  values.Required("Ident", ident).AtLeast(0, "Level", level);
}

void PlayerFile::Weapon::Exchange(SaveValues values) {
  values.Required("Ident", ident)("CanEquip", canEquip);
  values("CurrAmmo", currAmmo)("BagAmmo", bagAmmo)("MasteryProgress", masteryProgress);
  ExchangeSteps(values, steps,
                {"MaxAmmoUpgrade", "CapacityUpgrade", "ReloadSpeedUpgrade", "RateOfFireUpgrade"});
}

void PlayerFile::Psi::Exchange(SaveValues values) {
  values.Required("Ident", ident)("CanEquip", canEquip);
  ExchangeSteps(values, steps, {"Param1Upgrades", "Param2Upgrades"});
}

void PlayerFile::Wallet::Exchange(SaveValues values) {
  ExchangeAll(
      values, counts,
      {"Credit", "Z", "Spares", "GrayCard", "BlueCard", "GreenCard", "RedCard", "MagentaCard", "GoldCard"});
}

void PlayerFile::Equipment::Exchange(SaveValues values) {
  values.Required("Ident", ident);
  // The ident must be read first, as it decides the rule. An empty slot may have any level or
  // none, so its default of -1 reads back. A real piece needs a level of 0 or more: Required
  // catches a missing one, which AtLeast by itself would take for 0.
  if (ident == kNoIdent)
    values("ImproveLevel", improveLevel);
  else
    values.Required("ImproveLevel", improveLevel).AtLeast(0, "ImproveLevel", improveLevel);
}

void PlayerFile::QuestItem::Exchange(SaveValues values) { values.Required("Ident", ident); }

}  // namespace vt
