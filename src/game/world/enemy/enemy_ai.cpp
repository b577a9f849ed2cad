#include "game/world/enemy/enemy_ai.h"

#include "game/world/enemy/enemy.h"
#include "game/world/player/player.h"
#include "runtime/animation/animator.h"
#include "runtime/scene/scene.h"

namespace vt {

namespace {

/// How much farther a blow reaches than the distance at which it is begun.
constexpr float kLunge = 0.2f;

}  // namespace

void EnemyAI::OnCreate() { enemy = Get<Enemy>(); }

void ChasingAI::Describe(Schema<ChasingAI>& schema) {
  schema.Field<&ChasingAI::mainAttackDistance>("mainAttackDistance");
  schema.Field<&ChasingAI::mainAttackCooldown>("mainAttackCooldown");
  schema.Field<&ChasingAI::mainAttackWarning>("mainAttackWarning");
}

void ChasingAI::Think() {
  if (!enemy->currentTarget) return;
  if (!enemy->isBusy) Decide();
  enemy->LookAtTarget();
}

void ChasingAI::Decide() {
  if (CloseIn(mainAttackDistance) && _mainAttackCooldown <= 0) BeginMainAttack();
  _mainAttackCooldown -= Time::Delta();
}

bool ChasingAI::CloseIn(float distance) {
  const Vec3 target = enemy->currentTarget->position();
  const bool arrived = Distance(object().position(), target) <= distance;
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
  if (enemy->dead()) return;
  Strike(mainAttackDistance + kLunge, enemy->mainPower);
  EndMainAttack();
}

void ChasingAI::EndMainAttack() {
  _mainAttackCooldown = mainAttackCooldown;
  enemy->isBusy = false;
}

void ChasingAI::Strike(float reach, float damage) {
  Player& hero = *Player::Instance();
  if (!hero.dead() && Distance(object().position(), hero.object().position()) <= reach)
    hero.Hit(object(), damage, false);
}

}  // namespace vt
