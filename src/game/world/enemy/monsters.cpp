/*
 * Gives three monsters their own ways to attack on top of the common chase. One replaces the blow
 * with a projectile, one chooses between a quick blow and a heavier slam, and one harms the hero
 * when it dies. The one with two attacks keeps its choice until it has recovered, and only then
 * chooses again.
 */
#include "game/world/enemy/monsters.h"

#include "game/state/common.h"
#include "game/world/enemy/enemy.h"
#include "game/world/player/player.h"
#include "game/world/player/weapons/projectile.h"
#include "runtime/animation/animator.h"
#include "runtime/physics/collider.h"
#include "runtime/scene/scene.h"

namespace vt {

namespace {

constexpr float kSpitAimHeight = 2;

constexpr float kMainAttackChance = 65;
constexpr float kBlowRecovery = 0.25f, kSlamRecovery = 1;
constexpr float kSlamOverreach = 0.5f;
constexpr float kSlamFactor = 1.5f;

constexpr float kBoomDamage = 10;

}  // namespace

void Enemy4_AI::Describe(Schema<Enemy4_AI>& schema) {
  schema.Base<ChasingAI>();
  schema.Field<&Enemy4_AI::projectilePoint>("projectilePoint")
      .Field<&Enemy4_AI::projectileFab>("projectileFab")
      .Field<&Enemy4_AI::secondAttackEnable>("secondAttackEnable");
}

void Enemy4_AI::MainAttackHit() {
  if (enemy->dead()) return;
  const Object& spit = Instantiate(*projectileFab, projectilePoint->position(), projectilePoint->rotation());
  // The projectile starts close to the monster's own body and must not collide with it.
  spit.Get<Collider>()->Ignore(*Get<Collider>());
  // The aim is taken as the clip releases the shot, not when the attack began, so it follows a
  // target that moved during the wind-up.
  const Vec3 aim = enemy->currentTarget->position() + kUp * kSpitAimHeight;
  spit.Get<Projectile>()->InitializeProjectile(object(), aim, enemy->mainPower, false, {});
  EndMainAttack();
}

void Enemy5_AI::Describe(Schema<Enemy5_AI>& schema) {
  schema.Base<ChasingAI>();
  schema.Field<&Enemy5_AI::secondAttackDistance>("secondAttackDistance");
  schema.Field<&Enemy5_AI::secondAttackCooldown>("secondAttackCooldown");
  schema.Field<&Enemy5_AI::secondAttackWarning>("secondAttackWarning");
  schema.Field<&Enemy5_AI::secondAttackFX>("secondAttackFX");
  schema.Field<&Enemy5_AI::secondAttackSoundStart>("secondAttackSoundStart");
  schema.Field<&Enemy5_AI::secondAttackSoundHit>("secondAttackSoundHit");
}

Enemy5_AI::AttackType Enemy5_AI::GetAttackType() const {
  // While the slam cools down the blow is chosen, even if that is cooling too. The roll happens
  // only when both are ready.
  if (_secondAttackCooldown > 0) return kMainAttack;
  if (_mainAttackCooldown > 0) return kSecondAttack;
  return Common::IsSuccesfull(kMainAttackChance) ? kMainAttack : kSecondAttack;
}

void Enemy5_AI::Decide() {
  if (_attackType == kUndecided) {
    _attackType = GetAttackType();
    // The frame that makes the choice neither moves the enemy nor counts the cooldowns down.
    return;
  }
  if (_attackType == kMainAttack) {
    if (CloseIn(mainAttackDistance) && _mainAttackCooldown <= 0) BeginMainAttack();
  } else {
    // The choice also sets how near it walks, since each attack has its own distance.
    if (CloseIn(secondAttackDistance) && _secondAttackCooldown <= 0) BeginSecondAttack();
  }
  _mainAttackCooldown -= Time::Delta();
  _secondAttackCooldown -= Time::Delta();
}

void Enemy5_AI::EndMainAttack() {
  _mainAttackCooldown = mainAttackCooldown;
  // The enemy stays busy during the recovery, and cooldowns stand still meanwhile. With the
  // default 1.2 seconds, the next blow is at least about 1.45 seconds away.
  EndBusy(kBlowRecovery);
}

void Enemy5_AI::BeginSecondAttack() {
  enemy->isBusy = true;
  enemy->animator->SetTrigger("SecondAttack");
  enemy->PlaySound(secondAttackSoundStart);
  secondAttackWarning->Show();
}

void Enemy5_AI::SecondAttackHit() {
  if (enemy->dead()) return;
  // A main power of 4 deals 6 here, and the slam reaches 0.5 beyond the distance at which it is
  // begun.
  Strike(secondAttackDistance + kSlamOverreach, enemy->mainPower * kSlamFactor);
  Instantiate(*secondAttackFX, object().position(), kNoRotation).Show();
  _secondAttackCooldown = secondAttackCooldown;
  EndBusy(kSlamRecovery);
  enemy->PlaySound(secondAttackSoundHit);
}

Routine Enemy5_AI::EndBusy(float delayTime) {
  co_await Seconds(delayTime);
  Recover();
}

/// Being hidden recovers it too, since that ends the wait above.
void Enemy5_AI::Recover() {
  enemy->isBusy = false;
  // Makes `Decide` choose afresh on its next run.
  _attackType = kUndecided;
}

void Enemy6_AI::Describe(Schema<Enemy6_AI>& schema) {
  schema.Base<ChasingAI>();
  schema.Field<&Enemy6_AI::boomHitDistance>("boomHitDistance").Field<&Enemy6_AI::boomFX>("boomFX");
}

void Enemy6_AI::ExtraDeath() {
  // Hidden at once, so the explosion takes the place of the dissolve that has already been
  // started.
  object().Hide();
  Instantiate(*boomFX, object().position(), kNoRotation).Show();
  Player& hero = *Player::Instance();
  // Unlike `Strike`, this looks for no wall in between, and the damage is a flat 10 that does not
  // grow with the monster's power.
  if (Distance(object().position(), hero.object().position()) <= boomHitDistance)
    hero.Hit(object(), kBoomDamage, false);
}

}  // namespace vt
