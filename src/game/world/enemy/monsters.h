#pragma once

#include "game/world/enemy/enemy_ai.h"
#include "runtime/audio/sound.h"
#include "runtime/scene/routine.h"

namespace vt {

/// The ripper, which runs up and slashes.
class Enemy1_AI : public ChasingAI {};

/// The spitter, which attacks from afar.
class Enemy4_AI : public ChasingAI {
public:
  static void Describe(Schema<Enemy4_AI>& schema);

  void MainAttackHit() override;

  Ref<Object> projectilePoint;
  Ref<Object> projectileFab;
  bool secondAttackEnable = false;  ///< Authored, and read by nothing: a spitter has no second attack.
};

/// The crusher, which mixes its blows with a slow slam that hits all round.
class Enemy5_AI : public ChasingAI {
public:
  enum AttackType { kUndecided = -1, kMainAttack, kSecondAttack };

  static void Describe(Schema<Enemy5_AI>& schema);

  void BeginSecondAttack() override;
  void SecondAttackHit() override;
  /// Whichever attack is ready; by chance when both are.
  AttackType GetAttackType() const;

  float secondAttackDistance = 4;
  float secondAttackCooldown = 6;
  Ref<Object> secondAttackWarning;  ///< Shown as the slam begins; it hides itself.
  Ref<Object> secondAttackFX;
  Sound secondAttackSoundStart, secondAttackSoundHit;

private:
  void OnDisable() override { Recover(); }
  void Decide() override;
  void EndMainAttack() override;

  Routine EndBusy(float delayTime);
  void Recover();

  float _secondAttackCooldown = 0;
  AttackType _attackType = kUndecided;
};

/// The bloater, which bites, and bursts when it dies.
class Enemy6_AI : public ChasingAI {
public:
  static void Describe(Schema<Enemy6_AI>& schema);

  void ExtraDeath() override;

  float boomHitDistance = 2.8f;
  Ref<Object> boomFX;
};

}  // namespace vt
