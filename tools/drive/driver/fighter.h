#pragma once

#include "driver/session.h"

namespace vt {

class Player;
class Weapon;

/// Fights as a competent player does, with the keys and the HUD's buttons alone.
class Fighter {
public:
  /// With `keepWeapon` he holds on to what is in his hand for as long as it has ammunition.
  Fighter(Session& session, bool keepWeapon);

  /// Somebody is after the hero or in his sights, and he has something to fight with.
  static bool HasFoes();

  /// Sets the keys for the coming frame.
  void Act();
  static void LetGo();
  /// Seconds since his blows last did anything.
  double TimeWithoutEffect() const { return Time::Now() - _lastEffect; }

private:
  void ChooseWeapon();
  bool Suits(const Weapon& weapon) const;
  void UsePsi();

  Vec3 ChooseWay();
  /// Towards a pickup that he badly needs; zero when there is none to be had.
  Vec3 WayToSupplies() const;
  Vec3 SafestWay() const;
  float DangerAt(Vec3 place) const;
  void WatchEffect();
  float DistanceTo(const Object& other) const;

  Session& _session;
  Ref<Player> _hero;
  bool _keepWeapon;
  Vec3 _ground;  ///< Where the fight began; he would rather not be driven far from it.
  Vec3 _way{0};
  double _nextPsi = 0;
  double _lastEffect;
  std::map<const Object*, float> _healthSeen;
};

}  // namespace vt
