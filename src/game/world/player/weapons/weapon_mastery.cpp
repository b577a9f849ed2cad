/*
 * Adds progress towards a target and, on the call that reaches it, gives a fixed bonus to the
 * weapon reached through `Get<Weapon>()`.
 */
#include "game/world/player/weapons/weapon_mastery.h"

#include "game/world/player/weapons/weapon.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr float kPickaxePowerBonus = 5;
constexpr float kShotgunCriticalBonus = 3;
constexpr float kAutomatFreeShotChance = 4;

}  // namespace

void WeaponMastery::Describe(Schema<WeaponMastery>& schema) {
  schema.Field<&WeaponMastery::currProgress>("currProgress")
      .Field<&WeaponMastery::targetProgress>("targetProgress");
}

void WeaponMastery::AddProgress(int value) {
  if (IsComplete()) return;
  currProgress += value;
  // Since a complete mastery returns above, the effect comes once: with a target of 10, adding 3
  // to 8 gives 11 and the bonus.
  if (IsComplete()) AddEffect();
}

void PickaxeMastery::AddEffect() { Get<Weapon>()->powerBonus += kPickaxePowerBonus; }

void ShotgunMastery::AddEffect() { Get<Weapon>()->criticalChanceBonus += kShotgunCriticalBonus; }

void AutomatMastery::AddEffect() { Get<Weapon>()->infinityAmmoChance += kAutomatFreeShotChance; }

}  // namespace vt
