/*
 * Describes and prices a piece of equipment, and adds its effect to the hero's stats or to one
 * weapon. Putting on and taking off share AddToHero, with the value's sign turned.
 */
#include "game/world/items/equip_item.h"

#include "game/world/player/player.h"
#include "game/world/player/player_attack_controller.h"
#include "game/world/player/weapons/weapon.h"
#include "runtime/scene/schema.h"

namespace vt {
namespace {

constexpr int kPricePerLevel = 50;

}  // namespace

void EquipItem::Describe(Schema<EquipItem>& schema) {
  schema.Field<&EquipItem::ident>("ident").Field<&EquipItem::icon>("icon").Field<&EquipItem::descr>("descr");
  schema.Field<&EquipItem::improveLevel>("improveLevel");
  schema.Field<&EquipItem::effect>("effect").Field<&EquipItem::effectValues>("effectValues");
}

std::string EquipItem::GetDescr() const {
  // Reading the value throws if improveLevel has no entry in effectValues.
  return ReplaceAll(descr.GetLocalizationText(), "$value", ToText(GetEffectValue()));
}

// The price grows by 50 a level: 50 at level 0, 150 at level 2.
int EquipItem::GetUpgradePrice() const { return (improveLevel + 1) * kPricePerLevel; }

// improveLevel must not change while the piece is worn: put on at 5 and taken off at 8, it would
// leave the hero 3 short.
void EquipItem::AddToHero(float value) const {
  Player& hero = *Player::Instance();
  const PlayerAttackController& arms = *hero.playerAttackController;
  switch (effect) {
    case Effect::Evasion: hero.evasion += value; break;
    case Effect::CriticalChance: hero.criticalChance += value; break;
    case Effect::Power_Pickaxe: arms.GetWeapon(WeaponSlot::kPickaxe)->powerBonus += value; break;
    case Effect::Power_Pistol: arms.GetWeapon(WeaponSlot::kPistol)->powerBonus += value; break;
    // These three leave the hero unchanged.
    case Effect::None:
    case Effect::Power_All:
    case Effect::Accuracy: break;
  }
}

}  // namespace vt
