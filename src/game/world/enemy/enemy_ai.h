#pragma once

#include "runtime/scene/component.h"

namespace vt {

class Enemy;

/// How an enemy fights. An attack begins with a clip, and does its harm when the clip sends its hit event.
class EnemyAI : public Component {
public:
  /// Runs each frame while the enemy hunts a living hero; with the idle behaviour `FromAI`, also before that.
  virtual void Think() {}
  virtual void ExtraHit() {}
  virtual void ExtraDeath() {}
  virtual void BeginMainAttack() {}
  virtual void MainAttackHit() {}
  virtual void BeginSecondAttack() {}
  virtual void SecondAttackHit() {}

protected:
  void OnCreate() override;

  Ref<Enemy> enemy;
};

/// Closes in on its target, stops, and attacks whenever its cooldown allows.
class ChasingAI : public EnemyAI {
public:
  static void Describe(Schema<ChasingAI>& schema);

  void Think() override;
  void BeginMainAttack() override;
  /// A blow, which misses a hero who has stepped away during the swing.
  void MainAttackHit() override;

  float mainAttackDistance = 3;
  float mainAttackCooldown = 1.2f;  ///< Counts only while the enemy is not busy.
  Ref<Object> mainAttackWarning;    ///< Shown as the attack begins; it hides itself.

protected:
  /// One frame's choice between walking, waiting and attacking, made while the enemy is not busy.
  virtual void Decide();
  /// Walks until the target is within `distance` with no wall between; true once it stands there.
  bool CloseIn(float distance);
  /// Hurts a living hero within `reach`.
  void Strike(float reach, float damage);
  /// Frees the enemy after its main attack.
  virtual void EndMainAttack();

  float _mainAttackCooldown = 0;

private:
  void GiveUpIfShutOut();

  float _sinceWayChecked = 0;
};

}  // namespace vt
