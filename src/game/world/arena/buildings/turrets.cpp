/*
 * Holds the common loop of the turrets and the two ways in which they shoot. Think turns the head
 * and, when energy and cooldown allow, calls BeginMainAttack, which pays for the shot, works out
 * its power and hands over to the Shoot of the derived class. Unlike the coil, a turret fires at
 * once and does not wait for a clip to call it.
 */
#include "game/world/arena/buildings/turrets.h"

#include "game/state/battle_arena_buildings_bd.h"
#include "game/state/common.h"
#include "game/world/items/equip_item.h"
#include "game/world/player/player.h"
#include "game/world/player/weapons/projectile.h"
#include "game/world/player/weapons/projectile_turret_saw.h"
#include "runtime/animation/clip_player.h"
#include "runtime/scene/scene.h"

namespace vt {

namespace {

constexpr float kTurnRate = 150;
constexpr Vec3 kLoadedBladePosition{0, 0.1f, 0.3f};

}  // namespace

void TurretAI::Describe(Schema<TurretAI>& schema) {
  schema.Field<&TurretAI::attackPower>("attackPower").Field<&TurretAI::attackCooldown>("attackCooldown");
  schema.Field<&TurretAI::head>("head").Field<&TurretAI::shootPoint>("shootPoint");
  schema.Field<&TurretAI::projectile>("projectile");
}

void TurretAI::Think() {
  if (const Ref<Object> target = building->currentTarget) {
    const Quat facing = LookRotation(Flat(target->position() - head->position()));
    head->SetRotation(Slerp(head->rotation(), facing, kTurnRate * Time::Delta()));
    if (building->HasEnergyForAttack() && _attackCooldown <= 0) BeginMainAttack();
  }
  // Runs down without a target too, so a turret that has been idle can fire as soon as one
  // appears.
  if (_attackCooldown > 0) _attackCooldown -= Time::Delta();
}

void TurretAI::BeginMainAttack() {
  _attackCooldown = attackCooldown;
  building->energy -= building->GetSpendEnergy();
  // The critical hit is decided once here, from the third upgrade, so both kinds of turret share
  // the rule.
  Shoot(GetAttackPower(), Common::IsSuccesfull(building->bdItem().upgrade3.GetEffectValue()));
  building->PlayAttackSound();
}

float TurretAI::GetAttackPower() const {
  const Ref<EquipItem> booster = Player::Instance()->GetEquipItem("buildings_power");
  // The booster is optional: 5 with an upgrade of 2 and a booster of 3 makes 10, and 7 without the
  // booster.
  return attackPower + building->bdItem().upgrade1.GetEffectValue() +
         (booster ? booster->GetEffectValue() : 0);
}

void TurretBlasterAI::Describe(Schema<TurretBlasterAI>& schema) {
  schema.Base<TurretAI>().Field<&TurretBlasterAI::shootSmokeFX>("shootSmokeFX");
}

void TurretBlasterAI::Shoot(float power, bool critical) {
  shootSmokeFX->Show();
  Get<ClipPlayer>()->Play("TurretBlasterAttack");
  // There must be a target by now; Think calls BeginMainAttack only while it has one.
  const Ref<Object> target = building->currentTarget;
  const Object& bolt = Instantiate(*projectile, shootPoint->position(), shootPoint->rotation());
  bolt.Get<Projectile>()->InitializeProjectile(Player::Instance()->object(), target->position(), power,
                                               critical, target);
}

void TurretSawAI::Describe(Schema<TurretSawAI>& schema) {
  schema.Base<TurretAI>().Field<&TurretSawAI::dummySawGo>("dummySawGo");
}

void TurretSawAI::Shoot(float power, bool critical) {
  // Put back in its loaded place before the clips start, wherever an earlier one left it.
  dummySawGo->SetLocalPosition(kLoadedBladePosition);
  ClipPlayer& clips = *Get<ClipPlayer>();
  clips.Play("TurretSawShoot");
  clips.Queue("TurretSawReload");
  // The blade takes the head's rotation and is given no target, so it has only its direction to go
  // by.
  const Object& blade = Instantiate(*projectile, shootPoint->position(), head->rotation());
  blade.Get<ProjectileTurretSaw>()->Initialize(Player::Instance()->object(), power, critical);
}

}  // namespace vt
