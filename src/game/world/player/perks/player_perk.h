#pragma once

#include <string>
#include <vector>

#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"

namespace vt {

/// A lasting trait that the hero chooses on gaining a level.
class PlayerPerk : public Component {
public:
  static void Describe(Schema<PlayerPerk>& schema);

  float GetCurrEffectValue() const { return effects.at(currLevel); }
  std::string GetDescr() const { return GetDescr(currLevel); }
  std::string GetDescr(int targetLevel) const;

  /// Perks that change nothing here are looked up by ident where their rule applies.
  virtual void ApplyEffect() {}
  virtual void RemoveEffect() {}

  std::string ident;
  Sprite icon;
  int localizId = 0;  ///< The description, with "$value" for the effect.
  int currLevel = 0;
  std::vector<float> effects;  ///< One for each level.
};

/// Health pickups heal that many percent more.
class PerkBigHealth : public PlayerPerk {};

/// Arena buildings cost that many percent less.
class PerkCheapBuildings : public PlayerPerk {};

/// New arena buildings recharge that many percent faster.
class PerkReloadBuildings : public PlayerPerk {};

/// The chance that a psi shot costs nothing.
class PerkSaveEnergy : public PlayerPerk {};

/// Every kill heals that much.
class PerkVampiric : public PlayerPerk {};

/// Adds to the chance of a critical hit.
class PerkCriticalChance : public PlayerPerk {
public:
  void ApplyEffect() override;
  void RemoveEffect() override;
};

/// Adds to the chance of avoiding a hit.
class PerkEvasion : public PlayerPerk {
public:
  void ApplyEffect() override;
  void RemoveEffect() override;
};

/// The armour takes that many percent of each hit.
class PerkStrongArmor : public PlayerPerk {
public:
  void ApplyEffect() override;
  void RemoveEffect() override;
};

}  // namespace vt
