#pragma once

#include <vector>

#include "game/kit/localisation/qolt_localizator_text_list.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"

namespace vt {

/// A piece of equipment, carried in the bag or worn in one of the hero's slots.
class EquipItem : public Component {
public:
  enum class Effect { None, Evasion, Power_All, Power_Pickaxe, Power_Pistol, CriticalChance, Accuracy };

  static void Describe(Schema<EquipItem>& schema);

  float GetEffectValue() const { return effectValues.at(improveLevel); }
  std::string GetDescr() const;
  /// What the next improvement costs.
  int GetUpgradePrice() const;

  /// Adds the effect to the hero as the piece is put on, and takes it back as it comes off.
  void ApplyEffect() const { AddToHero(GetEffectValue()); }
  void RemoveEffect() const { AddToHero(-GetEffectValue()); }

  std::string ident;  ///< Also the name of its template under "EquipItems/".
  Sprite icon;
  QOLTLocalizatorTextList descr;  ///< "$value" stands for the effect's value.
  int improveLevel = 0;
  Effect effect = Effect::None;
  std::vector<float> effectValues;  ///< One for each level of improvement.

private:
  void AddToHero(float value) const;
};

}  // namespace vt
