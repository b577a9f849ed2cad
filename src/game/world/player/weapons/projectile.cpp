/*
 * Flies a shot, decides what each contact means and ends it, with a blast if it has a radius.
 * InitializeProjectile arms it after a short delay; from then on OnPhysicsStep moves it and
 * OnTriggerEnter answers contacts, both only while work is set. Each ending passes through End,
 * which clears work first, so that further contacts do nothing. Where there is a blast, enemies
 * are hurt by Blast alone and not by the touch.
 */
#include "game/world/player/weapons/projectile.h"

#include <algorithm>

#include "game/world/enemy/enemy.h"
#include "game/world/layers.h"
#include "game/world/player/player.h"
#include "game/world/player/player_attack_controller.h"
#include "game/world/player/weapons/weapon.h"
#include "game/world/player/weapons/weapon_mastery.h"
#include "runtime/physics/physics.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr float kArmingDelay = 0.05f;
constexpr float kHomingHeight = 1;

/// The dead have their collider switched off.
bool CanBeHit(Ref<Object> target) {
  const Ref<Collider> collider = target ? target->Get<Collider>() : nullptr;
  return collider && collider->running();
}

bool IsBlastproof(const Player& hero) {
  return hero.playerAttackController->GetWeapon(WeaponSlot::kRocketLauncher)->mastery->IsComplete();
}

}  // namespace

void Projectile::Describe(Schema<Projectile>& schema) {
  schema.Field<&Projectile::work>("work")
      .Field<&Projectile::ownerType>("ownerType")
      .Field<&Projectile::power>("power")
      .Field<&Projectile::speed>("speed")
      .Field<&Projectile::distanceForNearTargetDamage>("distanceForNearTargetDamage")
      .Field<&Projectile::fxAfterDestroy>("fxAfterDestroy");
}

// The arguments are taken by value because they are read only after the wait, when the caller's
// own variables may be gone.
Routine Projectile::InitializeProjectile(Ref<Object> shooter, Vec3 lookAtPosition, float damage,
                                         bool critical, Ref<Object> homeOn) {
  co_await Seconds(kArmingDelay);
  owner = shooter;
  power = damage;
  isCrit = critical;
  if (homeOn) target = homeOn;
  object().LookAt(lookAtPosition);
  // Has to precede TouchOverlaps, whose calls to OnTriggerEnter would otherwise return at once.
  work = true;
  TouchOverlaps();
}

void Projectile::TouchOverlaps() {
  // What it entered while it lay unarmed will not be announced again.
  const float radius = Get<SphereCollider>()->radius();
  const LayerMask layers = LayerTable::Get().meets[object().layer];
  // Once one of these contacts ends the shot, work is off and the remaining calls have no effect.
  for (const Ref<Collider> other : Physics::Overlapping(object().position(), radius, layers))
    OnTriggerEnter(*other);
}

void Projectile::OnPhysicsStep() {
  if (!work) return;
  // When its target dies or vanishes, the shot flies on straight in its last direction.
  if (!CanBeHit(target)) target = {};
  if (target) object().LookAt(target->position() + kUp * kHomingHeight);
  object().SetPosition(object().position() + object().forward() * speed * Time::Delta());
}

void Projectile::OnTriggerEnter(Collider& other) {
  if (!work) return;
  if (other.HasTag("Enemy")) {
    // A shot with a blast leaves the damage to Blast, or the enemy would be hurt twice. A
    // monster's shot ends on another monster without hurting it by touch.
    if (!HasBlast() && ownerType != OwnerType::Enemy) other.Get<Enemy>()->Hit(owner, power, isCrit);
    End(&other.object());
  } else if (other.HasTag("Player")) {
    if (ownerType == OwnerType::Enemy) other.Get<Player>()->Hit({}, power, false);
    End(nullptr);
  } else if (other.HasTag("Wall") || other.HasTag("Floor")) {
    End(nullptr);
  }
}

void Projectile::DestroyThisProjectile() { End(nullptr); }

void Projectile::End(const Object* touched) {
  work = false;
  if (HasBlast()) Blast(touched);
  object().Hide();
  if (fxAfterDestroy) Instantiate(*fxAfterDestroy, object().position(), object().rotation()).Show();
  object().Destroy();
}

void Projectile::Blast(const Object* touched) {
  // All are found before any is hurt, since a death changes what the rays meet.
  std::vector<Ref<Object>> victims;
  for (const Ref<Collider> near : Physics::Overlapping(object().position(), distanceForNearTargetDamage)) {
    Object& victim = near->object();
    if (!near->HasTag("Enemy") && !near->HasTag("Player")) continue;
    // An object with several colliders in range must be hurt only once.
    if (std::ranges::count(victims, Ref<Object>(victim)) > 0) continue;
    // The one that was struck counts without a ray; the others need a clear line.
    if (&victim == touched || BlastReaches(*near)) victims.push_back(victim);
  }

  // Everyone reached takes the full power, with no falloff by distance. The hero is spared,
  // whoever fired, once the mastery of his rocket launcher is complete.
  for (const Ref<Object> victim : victims) {
    if (const Ref<Enemy> enemy = victim->Get<Enemy>()) enemy->Hit(owner, power, isCrit);
    if (const Ref<Player> hero = victim->Get<Player>(); hero && !IsBlastproof(*hero))
      hero->Hit({}, power, false);
  }
}

// Aims at the middle of the collider, since the object's position may lie at its feet. The ray is
// as long as the blast radius, so the near side is enough: with a radius of 3, a collider of
// radius 0.5 centred 3.4 away is met at 2.9.
bool Projectile::BlastReaches(const Collider& victim) const {
  const Vec3 here = object().position();
  const Vec3 there = victim.object().ToWorld(victim.center());
  const auto hit = Physics::CastRay(here, there - here, distanceForNearTargetDamage, Layer::kSplashMask);
  // Tags are compared, not objects, so an enemy does not shield another behind it. Something else
  // on the mask with a different tag does.
  return hit && hit->collider->HasTag(victim.object().tag);
}

}  // namespace vt
