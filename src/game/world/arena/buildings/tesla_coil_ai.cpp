/*
 * Drives a coil that charges, winds up and then stuns several enemies at once. Think starts the
 * wind-up once there is a target, enough energy and no cooldown left; the wind-up pays the energy
 * and plays the clip, and the clip calls BeginMainAttack by the name given in Describe.
 */
#include "game/world/arena/buildings/tesla_coil_ai.h"

#include "game/state/battle_arena_buildings_bd.h"
#include "game/world/arena/buildings/building_detectors.h"
#include "game/world/behaviours/decorations.h"
#include "game/world/enemy/buff.h"
#include "game/world/enemy/enemy.h"
#include "runtime/animation/clip_player.h"
#include "runtime/physics/collider.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/slider.h"

namespace vt {

namespace {

constexpr float kWindUpTime = 0.5f;
constexpr float kHeadRiseTime = 7;
constexpr int kBaseVictims = 2;
constexpr float kArcTargetHeight = 1;

}  // namespace

void TeslaCoilAI::Describe(Schema<TeslaCoilAI>& schema) {
  schema.Field<&TeslaCoilAI::attackCooldown>("attackCooldown")
      .Field<&TeslaCoilAI::_attackCooldown>("_attackCooldown");
  schema.Field<&TeslaCoilAI::stunBuff>("stunBuff").Field<&TeslaCoilAI::head>("head");
  schema.Field<&TeslaCoilAI::attackFx>("attackFx").Field<&TeslaCoilAI::arcFx>("arcFx");
  schema.Field<&TeslaCoilAI::cooldownSlider>("cooldownSlider");
  schema.Method<&TeslaCoilAI::BeginMainAttack>("BeginMainAttack");
}

void TeslaCoilAI::EventAfterStartWork() { head->Get<AutoRotateObject>()->SetEnabled(true); }

void TeslaCoilAI::EventAfterEndWork() { head->Get<AutoRotateObject>()->SetEnabled(false); }

void TeslaCoilAI::Think() {
  if (building->currentTarget && building->HasEnergyForAttack() && _attackCooldown <= 0) {
    // Set before the wind-up, so that the frames spent waiting for the clip cannot start a second
    // one. BeginMainAttack sets it again, and the full charge counts from the discharge.
    _attackCooldown = attackCooldown;
    WindUp();
  }
  if (_attackCooldown > 0) {
    _attackCooldown -= Time::Delta();
    // The head stays one unit down until 7 seconds are left, is half a unit down at 3.5, and is
    // back in place at 0.
    head->SetLocalPosition(-kUp * Clamp01(_attackCooldown / kHeadRiseTime));
  }
  cooldownSlider->SetValue(1 - _attackCooldown / attackCooldown);
}

Routine TeslaCoilAI::WindUp() {
  building->energy -= building->GetSpendEnergy();
  co_await Seconds(kWindUpTime);
  Get<ClipPlayer>()->Play("TeslaCoilAttack");
}

void TeslaCoilAI::BeginMainAttack() {
  _attackCooldown = attackCooldown;
  attackFx->Show();
  int victims = kBaseVictims + static_cast<int>(building->bdItem().upgrade3.GetEffectValue());
  for (const Ref<Collider> near : building->enemyDetector->nearby()) {
    // An entry may be empty or no longer running; such entries are skipped without using up a
    // victim.
    const Ref<Enemy> enemy = near && near->running() ? near->Get<Enemy>() : Ref<Enemy>{};
    if (!enemy) continue;
    enemy->ApplyBuff(*stunBuff);
    ShowArcTo(enemy->object());
    if (--victims == 0) break;
  }
  building->PlayAttackSound();
}

void TeslaCoilAI::ShowArcTo(const Object& victim) const {
  const Vec3 from = attackFx->position();
  // The arc ends one unit above the victim's position. Its template is stretched along its length
  // only, so a span of 4 gives a scale of 1, 1, 4.
  const Vec3 span = victim.position() + kUp * kArcTargetHeight - from;
  Instantiate(*arcFx, from, LookRotation(span)).SetLocalScale({1, 1, Length(span)});
}

}  // namespace vt
