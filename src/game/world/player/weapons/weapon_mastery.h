#pragma once

#include "runtime/scene/component.h"

namespace vt {

/// Counts the kills made while its weapon is in hand, and grants a lasting bonus once there are enough.
class WeaponMastery : public Component {
public:
  static void Describe(Schema<WeaponMastery>& schema);

  void AddProgress(int value);
  bool IsComplete() const { return currProgress >= targetProgress; }
  /// Masteries without an effect of their own are looked up where their rule applies.
  virtual void AddEffect() {}

  int currProgress = 0;
  int targetProgress = 1;
};

/// The pickaxe hits harder.
class PickaxeMastery : public WeaponMastery {
public:
  void AddEffect() override;
};

/// Ammunition pickups hold more pistol rounds.
class PistolMastery : public WeaponMastery {};

/// Pellets are critical more often.
class ShotgunMastery : public WeaponMastery {
public:
  void AddEffect() override;
};

/// Some shots spend no round.
class AutomatMastery : public WeaponMastery {
public:
  void AddEffect() override;
};

/// Some kills give energy.
class PlasmerMastery : public WeaponMastery {};

/// Blasts spare the hero.
class RocketLauncherMastery : public WeaponMastery {};

}  // namespace vt
