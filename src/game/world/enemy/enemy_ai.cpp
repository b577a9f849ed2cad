/*
 * Drives a monster that walks up to its target and strikes it. Each frame `Think` lets `Decide`
 * move it or begin an attack unless one is under way, then turns it and checks whether the target
 * can still be reached. An attack spans two calls: `BeginMainAttack` marks the enemy busy and
 * starts the clip, and `MainAttackHit` does the harm and frees it through `EndMainAttack`.
 */
#include "game/world/enemy/enemy_ai.h"

#include "game/world/enemy/enemy.h"
#include "game/world/layers.h"
#include "game/world/player/player.h"
#include "runtime/animation/animator.h"
#include "runtime/navigation/navigation.h"
#include "runtime/physics/physics.h"
#include "runtime/scene/scene.h"

namespace vt {

namespace {

/// How much farther a blow reaches than the distance at which it is begun.
constexpr float kLunge = 0.2f;

constexpr float kPatience = 3;  ///< Seconds between asking whether there is a way to the target.
constexpr float kChestHeight = 1;

bool IsWalledOff(const Object& monster, const Object& target) {
  const Vec3 way = target.position() - monster.position();
  // The ray is only as long as the gap, so a wall behind the target does not count.
  return Physics::CastRay(monster.position() + kUp * kChestHeight, way, Length(way),
                          MaskOf(Layer::kWall, Layer::kDoor))
      .has_value();
}

}  // namespace

void EnemyAI::OnCreate() { enemy = Get<Enemy>(); }

void ChasingAI::Describe(Schema<ChasingAI>& schema) {
  schema.Field<&ChasingAI::mainAttackDistance>("mainAttackDistance");
  schema.Field<&ChasingAI::mainAttackCooldown>("mainAttackCooldown");
  schema.Field<&ChasingAI::mainAttackWarning>("mainAttackWarning");
}

void ChasingAI::Think() {
  // With the idle behaviour `FromAI` this also runs while there is no target.
  if (!enemy->currentTarget) return;
  if (!enemy->isBusy) Decide();
  enemy->LookAtTarget();
  // Kept last, since it may clear the target that the calls above read.
  GiveUpIfShutOut();
}

/// A hero under attack can work no terminal, so a monster roused behind a locked door would stop the game.
void ChasingAI::GiveUpIfShutOut() {
  _sinceWayChecked += Time::Delta();
  // Time goes on adding up during an attack, so an overdue check is made on the first frame after
  // it.
  if (_sinceWayChecked < kPatience || enemy->isBusy) return;
  _sinceWayChecked = 0;
  const Object& target = *enemy->currentTarget;
  // The path is sought only when a wall or door is in between. A target round a corner with an
  // open way to it is still hunted.
  if (!IsWalledOff(object(), target) || Navigation::FindPath(object().position(), target.position()).complete)
    return;
  enemy->StopMovement();
  enemy->ClearTarget();
}

void ChasingAI::Decide() {
  // `CloseIn` stands first so that the enemy keeps following while its cooldown runs.
  if (CloseIn(mainAttackDistance) && _mainAttackCooldown <= 0) BeginMainAttack();
  _mainAttackCooldown -= Time::Delta();
}

bool ChasingAI::CloseIn(float distance) {
  const Vec3 target = enemy->currentTarget->position();
  // Nearness alone is not enough: with a wall between, it keeps walking to find a way round.
  const bool arrived =
      Distance(object().position(), target) <= distance && !IsWalledOff(object(), *enemy->currentTarget);
  if (arrived)
    enemy->StopMovement();
  else
    enemy->MoveToPoint(target);
  return arrived;
}

void ChasingAI::BeginMainAttack() {
  enemy->isBusy = true;
  enemy->animator->SetTrigger("MainAttack");
  enemy->PlaySound(enemy->attackSound);
  if (mainAttackWarning) mainAttackWarning->Show();
}

void ChasingAI::MainAttackHit() {
  // The clip may still send its event after the enemy has died in mid-swing.
  if (enemy->dead()) return;
  // Begun within 3, the default, the blow still lands at up to 3.2.
  Strike(mainAttackDistance + kLunge, enemy->mainPower);
  EndMainAttack();
}

void ChasingAI::EndMainAttack() {
  _mainAttackCooldown = mainAttackCooldown;
  enemy->isBusy = false;
}

void ChasingAI::Strike(float reach, float damage) {
  Player& hero = *Player::Instance();
  if (hero.dead() || Distance(object().position(), hero.object().position()) > reach) return;
  if (!IsWalledOff(object(), hero.object())) hero.Hit(object(), damage, false);
}

}  // namespace vt
