#pragma once

#include "runtime/core/math.h"
#include "runtime/scene/routine.h"

namespace vt {

/// A shot in flight: the hero's, a monster's or a turret's. It flies straight or homes, and ends once.
class Projectile : public Component {
public:
  enum class OwnerType { None, Player, Enemy };

  static void Describe(Schema<Projectile>& schema);

  /// Arms and aims a fresh copy a moment from now, whatever becomes of the shooter. `homeOn` may be empty.
  Routine InitializeProjectile(Ref<Object> shooter, Vec3 lookAtPosition, float damage, bool critical,
                               Ref<Object> homeOn);
  /// Bursts where it is.
  void DestroyThisProjectile();

  void OnTriggerEnter(Collider& other) override;

  bool work = true;  ///< It moves and reacts. Templates leave it off, so that a shot waits to be armed.
  Ref<Object> target;
  OwnerType ownerType = OwnerType::None;
  Ref<Object> owner;  ///< Whom the enemies that it hurts turn on.
  float power = 0;
  bool isCrit = false;
  float speed = 10;
  float distanceForNearTargetDamage = 0;  ///< The radius of its blast, if it has one.
  Ref<Object> fxAfterDestroy;

private:
  void OnPhysicsStep() override;

  bool HasBlast() const { return distanceForNearTargetDamage > 0; }
  void TouchOverlaps();
  void End(const Object* touched);
  void Blast(const Object* touched);
  bool BlastReaches(const Collider& victim) const;
};

}  // namespace vt
