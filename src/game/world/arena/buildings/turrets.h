#pragma once

#include "game/world/arena/buildings/battle_arena_building.h"

namespace vt {

/// A building that turns its head to its target and shoots whenever it has cooled down and has the energy.
/// Its shots count as the hero's.
class TurretAI : public BattleArenaBuildingAI {
public:
  static void Describe(Schema<TurretAI>& schema);

  void Think() override;
  void BeginMainAttack() override;

  float attackPower = 5;
  float attackCooldown = 1.7f;
  Ref<Object> head;
  Ref<Object> shootPoint;
  Ref<Object> projectile;

private:
  virtual void Shoot(float power, bool critical) = 0;

  float GetAttackPower() const;

  float _attackCooldown = 0;
};

/// Fires bolts that home on their target.
class TurretBlasterAI : public TurretAI {
public:
  static void Describe(Schema<TurretBlasterAI>& schema);

  Ref<Object> shootSmokeFX;

private:
  void Shoot(float power, bool critical) override;
};

/// Throws blades that cut through everything on their line.
class TurretSawAI : public TurretAI {
public:
  static void Describe(Schema<TurretSawAI>& schema);

  Ref<Object> dummySawGo;  ///< The blade that is seen lying ready.

private:
  void Shoot(float power, bool critical) override;
};

}  // namespace vt
