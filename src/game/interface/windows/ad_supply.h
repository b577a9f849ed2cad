#pragma once

#include "game/state/provider.h"

namespace vt {

/// Something that watching an advert buys, a limited number of times in a game.
struct AdSupply {
  enum class Kind { Health, Energy, Armor, Ammo };

  static const AdSupply kHealth, kEnergy, kArmor;
  /// Null for a weapon that takes no ammunition.
  static const AdSupply* AmmoFor(int weaponIndex);

  /// Whether the hero has room for any of it.
  bool Needed() const;
  bool Exhausted() const { return left() < 1; }
  /// Gives it to the hero and counts it; when it is exhausted, does neither and returns false.
  bool Deliver() const;
  /// Fills in a button's "_amount" and "_count"; its "LIMIT" covers it when nothing is left.
  void ShowOn(Object& button) const;

  int& left() const { return (*Provider::Instance()).*counter; }

  Kind kind;
  int Provider::*counter;
  int allowance;  ///< Where the counter starts.
  int amount;
  int weaponIndex = 0;
};

}  // namespace vt
