/*
 * Runs a timed effect from start to end, while subclasses supply what is done and undone.
 * `AddBuffToTarget` has to come first, since it sets the owner that the stun's two hooks use.
 */
#include "game/world/enemy/buff.h"

#include "game/state/battle_arena_buildings_bd.h"
#include "game/world/enemy/enemy.h"
#include "runtime/scene/scene.h"

namespace vt {

namespace {

constexpr float kBaseStunTime = 2.5f;
constexpr int kTeslaCoilEntry = 1;

}  // namespace

void Buff::Describe(Schema<Buff>& schema) {
  schema.Field<&Buff::ident>("ident").Field<&Buff::maxTime>("maxTime").Field<&Buff::onlyOne>("onlyOne");
}

void Buff::AddBuffToTarget(Object& target) {
  buffOwner = target;
  // Set before the hook runs, so that an effect may put its own time in its place, as the stun
  // does.
  _timeToLeft = maxTime;
  ApplyEffect();
}

void Buff::RemoveBuff() {
  RemoveEffect();
  // It lives to the end of the frame, and must not run out a second time on top of its replacement.
  SetEnabled(false);
  // Detached at once, so that a search of the enemy's buffs no longer finds it.
  object().SetParent({});
  object().Destroy();
}

void Buff::OnFrame() {
  _timeToLeft -= Time::Delta();
  if (_timeToLeft <= 0) RemoveBuff();
}

void BuffEnemyStunTeslaCoil::Describe(Schema<BuffEnemyStunTeslaCoil>& schema) {
  schema.Base<Buff>().Field<&BuffEnemyStunTeslaCoil::fx>("fx");
}

void BuffEnemyStunTeslaCoil::ApplyEffect() {
  const auto& coil = BattleArenaBuildingsBD::Instance()->buildings.at(kTeslaCoilEntry);
  // An upgrade value of 0.5 gives 2.5 + 0.5 = 3 seconds, whatever `maxTime` held before.
  _timeToLeft = maxTime = kBaseStunTime + coil.upgrade1.GetEffectValue();
  Enemy& enemy = *buffOwner->Get<Enemy>();
  enemy.isWork = false;
  enemy.StopMovement();
}

void BuffEnemyStunTeslaCoil::RemoveEffect() { buffOwner->Get<Enemy>()->isWork = true; }

}  // namespace vt
