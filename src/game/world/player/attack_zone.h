#pragma once

#include "runtime/core/math.h"
#include "runtime/scene/routine.h"

namespace vt {

class Player;

/// The aiming cone from the weapon to the target. Every shot widens it, and it narrows again at rest.
///
/// Its "angles" are widths: that of the far edge for a target `maxAttackDistance` away.
class AttackZone : public Component {
public:
  static void Describe(Schema<AttackZone>& schema);

  void ShowAttackZone();
  void HideAttackZone();
  /// Takes over a weapon's widths, and moves the tip to beside the hero where its `muzzle` is.
  void SetAngleBaseParameters(float baseAngle, float widestAngle, Vec3 muzzle);
  /// Keeps it from narrowing for a while.
  void SetBattleMode();
  /// The last step may overshoot the maximum.
  void AddAngle(float modificator);

  /// A random point of the far edge.
  Vec3 GetShootPosition() const;
  /// The middle of the far edge.
  Vec3 GetTargetShootPosition() const;

  bool showed = false;
  bool onBattle = false;
  float additionalAngle = 0;
  float minAngle = 0.2f;
  float maxAngle = 0;
  float maxAttackDistance = 9.6f;
  Ref<Player> player;
  Ref<Object> attackZoneMinAngle;  ///< An inner cone that keeps the base width.
  Ref<Object> pointL;              ///< The ends of the far edge.
  Ref<Object> pointR;

private:
  static constexpr float kNarrowPeriod = 0.1f;

  void OnFrame() override;

  Routine AppearShortly();
  void SetVisible(bool visible);
  void FitToTarget();
  void Narrow();

  float _distanceDelayTimer = 0;
  float _battleModeTimer = 0;
  float _reduceAngleTimer = kNarrowPeriod;
};

}  // namespace vt
