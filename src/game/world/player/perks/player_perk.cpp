/*
 * Fills in perk descriptions and applies the perks that change the hero's own numbers. Critical
 * chance and evasion add to a running total, while strong armour replaces a share outright.
 */
#include "game/world/player/perks/player_perk.h"

#include "game/kit/localisation/qolt_localizator.h"
#include "game/world/player/player.h"
#include "runtime/scene/scene.h"

namespace vt {

void PlayerPerk::Describe(Schema<PlayerPerk>& schema) {
  schema.Field<&PlayerPerk::ident>("ident")
      .Field<&PlayerPerk::icon>("icon")
      .Field<&PlayerPerk::localizId>("localizId")
      .Field<&PlayerPerk::currLevel>("currLevel")
      .Field<&PlayerPerk::effects>("effects");
}

std::string PlayerPerk::GetDescr(int targetLevel) const {
  return ReplaceAll(Localise(localizId), "$value", ToText(effects.at(targetLevel)));
}

// Removal subtracts the value of the level at that moment, so currLevel must not change between
// ApplyEffect and RemoveEffect.
void PerkCriticalChance::ApplyEffect() { Player::Instance()->criticalChance += GetCurrEffectValue(); }
void PerkCriticalChance::RemoveEffect() { Player::Instance()->criticalChance -= GetCurrEffectValue(); }

void PerkEvasion::ApplyEffect() { Player::Instance()->evasion += GetCurrEffectValue(); }
void PerkEvasion::RemoveEffect() { Player::Instance()->evasion -= GetCurrEffectValue(); }

void PerkStrongArmor::ApplyEffect() {
  // An effect of 90 becomes a share of 0.9 in place of the base 0.75.
  Player::Instance()->armorDefenceModificator = GetCurrEffectValue() / 100;
}
void PerkStrongArmor::RemoveEffect() {
  Player::Instance()->armorDefenceModificator = Player::kBaseArmorShare;
}

}  // namespace vt
