/*
 * Drives a blade straight ahead, hurts enemies as it enters them without stopping, and ends on a
 * wall or floor by leaving a wreck whose fragments fly apart. Initialize supplies the damage and
 * sets work, which gates both movement and contacts.
 */
#include "game/world/player/weapons/projectile_turret_saw.h"

#include "game/world/enemy/enemy.h"
#include "runtime/physics/body.h"
#include "runtime/physics/collider.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr float kFragmentTilt = 60;
constexpr float kFragmentImpulse = 4;

}  // namespace

void ProjectileTurretSaw::Describe(Schema<ProjectileTurretSaw>& schema) {
  schema.Field<&ProjectileTurretSaw::work>("work")
      .Field<&ProjectileTurretSaw::speed>("speed")
      .Field<&ProjectileTurretSaw::fxAfterDestroy>("fxAfterDestroy");
}

void ProjectileTurretSaw::Initialize(Ref<Object> shooter, float damage, bool critical) {
  owner = shooter;
  power = damage;
  isCrit = critical;
  work = true;
}

void ProjectileTurretSaw::OnPhysicsStep() {
  if (work) object().SetPosition(object().position() + object().forward() * speed * Time::Delta());
}

void ProjectileTurretSaw::OnTriggerEnter(Collider& other) {
  if (!work) return;
  // Damage comes on entering, so staying inside an enemy does not repeat it, and work stays on for
  // the next one.
  if (other.HasTag("Enemy"))
    other.Get<Enemy>()->Hit(owner, power, isCrit);
  else if (other.HasTag("Wall") || other.HasTag("Floor"))
    DestroyThisProjectile();
}

void ProjectileTurretSaw::DestroyThisProjectile() {
  work = false;
  object().Hide();
  object().Destroy();

  Object& wreck = Instantiate(*fxAfterDestroy, object().position(), object().rotation());
  wreck.Show();
  for (int i = 1; i < wreck.childCount(); ++i) {
    Object& fragment = wreck.Child(i);
    // Each fragment's up axis leans 60 degrees from the vertical with a random heading. Of the
    // impulse of 4, about 2 goes upward and 3.5 outward.
    fragment.SetEuler({kFragmentTilt, static_cast<float>(Random::Index(360)), 0});
    fragment.Get<Body>()->AddImpulse(fragment.up() * kFragmentImpulse);
  }
}

}  // namespace vt
