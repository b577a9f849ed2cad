/*
 * Carries an enemy from calm through anger to death. While calm it idles by its chosen behaviour;
 * a blow from the hero or an alert from a neighbour gives it a target, and from then on its AI
 * decides each frame what it does. Damage enters through `Hit`, which shows the wound and passes
 * to `Death` once health runs out. The flag set there stops later hits, alerts and rewards.
 * Changes of target, death and being switched on or off also update the hero's list of attackers.
 */
#include "game/world/enemy/enemy.h"

#include <array>

#include "game/interface/hud/game_ui.h"
#include "game/state/achievements_bd.h"
#include "game/state/audio_engine.h"
#include "game/state/common.h"
#include "game/state/provider.h"
#include "game/state/quests_bd.h"
#include "game/world/arena/battle_arena.h"
#include "game/world/enemy/buff.h"
#include "game/world/enemy/enemy_ai.h"
#include "game/world/enemy/enemy_looks.h"
#include "game/world/floor/game_object_layer.h"
#include "game/world/floor/level_engine.h"
#include "game/world/layers.h"
#include "game/world/optimisation/enemy_optimization.h"
#include "game/world/player/enemy_detector.h"
#include "game/world/player/player.h"
#include "game/world/player/player_attack_controller.h"
#include "game/world/player/weapons/weapon.h"
#include "game/world/player/weapons/weapon_mastery.h"
#include "runtime/animation/animator.h"
#include "runtime/core/lists.h"
#include "runtime/core/random.h"
#include "runtime/navigation/nav_agent.h"
#include "runtime/physics/physics.h"
#include "runtime/render/sprite_view.h"
#include "runtime/scene/scene.h"

namespace vt {

namespace {

// Indexed by the difficulty's numeric value, so the order here must match the enum.
constexpr std::array<float, kEnumCount<Provider::GameDifficult>> kDifficultyBonusPercent{0, 25, 50, 100};
constexpr float kCriticalFactor = 1.5f;
constexpr float kWoundHeight = 1.2f;
constexpr float kTurnRate = 150;
constexpr float kShortestWander = 1.2f, kLongestWander = 3;
constexpr float kAlertHeight = 1.5f, kAlertRadius = 5, kAlertSightRange = 7;
constexpr float kPlasmerEnergyChance = 10;

bool IsHero(Ref<Object> object) { return object && object->Get<Player>(); }

}  // namespace

void Enemy::Describe(Schema<Enemy>& schema) {
  schema.Field<&Enemy::isWork>("isWork").Field<&Enemy::hp>("hp").Field<&Enemy::isBusy>("isBusy");
  schema.Field<&Enemy::currentTarget>("currentTarget").Field<&Enemy::_death>("_death");
  schema.Field<&Enemy::maxHp>("maxHp")
      .Field<&Enemy::mainPower>("mainPower")
      .Field<&Enemy::defense>("defense");
  schema.Field<&Enemy::moveSpeed>("moveSpeed").Field<&Enemy::idleBehaviour>("idleBehaviour");
  schema.Field<&Enemy::wanderRadius>("wanderRadius");
  schema.Field<&Enemy::exp>("exp").Field<&Enemy::buildingPoints>("buildingPoints");
  schema.Field<&Enemy::soundVolume>("soundVolume").Field<&Enemy::engageSound>("engageSound");
  schema.Field<&Enemy::attackSound>("attackSound").Field<&Enemy::hitSound>("hitSound");
  schema.Field<&Enemy::deathSound>("deathSound");
  schema.Field<&Enemy::ai>("ai").Field<&Enemy::animator>("animator").Field<&Enemy::agent>("agent");
  schema.Field<&Enemy::detector>("detector").Field<&Enemy::dissolveObj>("dissolveObj");
  schema.Field<&Enemy::hitFlash>("hitFlash").Field<&Enemy::miniMapElement>("miniMapElement");
  schema.Field<&Enemy::buffsContainer>("buffsContainer").Field<&Enemy::moveDirection>("moveDirection");
  schema.Method<&Enemy::Hit>("Hit").Method<&Enemy::Death>("Death");
}

void Enemy::OnCreate() { startPosition = object().position(); }

// In the editor it stays idle and gets no bonus.
void Enemy::OnStart() {
  if (LevelEngine::InEditor())
    isWork = false;
  else
    Initialize({});
}

void Enemy::Initialize(Ref<BattleArena> targetArena) {
  const float bonus = kDifficultyBonusPercent.at(static_cast<size_t>(Provider::Instance()->gameDifficult));
  // The bonus is cut to whole points. At 25 percent, 25 health gains 6 of 6.25 and becomes 31; a
  // second call gains 7 of 7.75 and gives 38. Current health is refilled only when there is a
  // bonus.
  if (bonus > 0) {
    maxHp += std::trunc(maxHp * bonus / 100);
    mainPower += std::trunc(mainPower * bonus / 100);
    hp = maxHp;
  }
  // Taken again, because the enemy may have been moved since it was created.
  startPosition = object().position();
  agent->SetEnabled(true);
  // An empty argument keeps the arena already set, so the call from `OnStart` does not undo the
  // one made at spawning.
  if (targetArena) currArena = targetArena;
}

void Enemy::OnFrame() {
  if (!isWork || _death) return;
  if (currentTarget) {
    // Once the hero is dead, an enemy that has a target neither thinks nor goes back to wandering.
    if (!Player::Instance()->dead()) ai->Think();
  } else if (idleBehaviour == IdleBehaviour::Wander) {
    Wander();
  } else if (idleBehaviour == IdleBehaviour::FromAI) {
    ai->Think();
  }
}

void Enemy::Wander() {
  timeToWander -= Time::Delta();
  if (timeToWander <= 0) {
    // Points are picked around the starting position, not the current one, so that the walks do
    // not add up to a drift across the floor.
    MoveToPoint(Common::GetRadiusPosition(startPosition, wanderRadius));
    // A new point is chosen after 1.2 to 3 seconds, whether or not the last one was reached.
    timeToWander = Random::Range(kShortestWander, kLongestWander);
  }
  // Replaces the full speed that `MoveToPoint` reports with the real one, so the animation follows
  // the agent as it slows down and stops.
  animator->SetFloat("Move", Length(agent->velocity()));
}

void Enemy::SetTargetForSelf(Object& target, bool alsoForNearEnemies) {
  if (_death) return;
  // An enemy that sleeps to save work has to wake before it can hunt.
  if (const auto sleeper = Get<EnemyOptimization>()) sleeper->RemoveOptimization();
  // Must be set before the neighbours are alerted. They skip whoever already has a target, and
  // that is what ends the chain of alerts instead of letting two enemies rouse each other forever.
  currentTarget = target;
  detector->Hide();
  UpdateAttackers();
  miniMapElement->Get<SpriteView>()->color = Common::Instance()->agressionEnemyMapElementColor;
  miniMapElement->Child(0).Hide();
  if (alsoForNearEnemies) SetTargetForNearEnemies(target);
  PlaySound(engageSound);
}

void Enemy::SetTargetForNearEnemies(Object& target) {
  const Vec3 feet = object().position();
  const Vec3 eyes = feet + kUp * kAlertHeight;
  for (const Ref<Collider> near : Physics::Overlapping(eyes, kAlertRadius, MaskOf(Layer::kEnemy))) {
    const Ref<Enemy> neighbour = near->Get<Enemy>();
    if (!neighbour || neighbour->dead() || neighbour->currentTarget) continue;
    // The ray starts at eye height but takes its direction from feet to feet, so on level ground
    // it runs parallel to the floor and passes over lower obstacles.
    const auto hit =
        Physics::CastRay(eyes, near->object().position() - feet, kAlertSightRange, Layer::kAlertMask);
    // The first thing struck needs only the enemy tag and need not be this neighbour, so one that
    // stands behind another is roused too.
    if (hit && hit->collider->HasTag("Enemy")) neighbour->SetTargetForSelf(target, true);
  }
}

void Enemy::ClearTarget() {
  currentTarget = nullptr;
  detector->Show();
  UpdateAttackers();
}

/// The hero's list holds exactly the enemies that are after him, alive and in the scene.
void Enemy::UpdateAttackers() {
  // There may be no hero when this runs from `OnEnable` or `OnDisable`. Otherwise the entry is
  // added once or erased, so repeated calls do no harm.
  const Ref<Player> hero = Player::Instance();
  if (!hero) return;
  if (!currentTarget || _death || !running())
    std::erase(hero->attackers, this);
  else if (!Contains(hero->attackers, this))
    hero->attackers.push_back(this);
}

void Enemy::Hit(Ref<Object> attacker, float damage, bool isCrit) {
  if (_death) return;
  // A critical blow of 10 takes 15, which leaves 10 of 25 health. Defense is not subtracted here.
  hp -= isCrit ? damage * kCriticalFactor : damage;
  if (IsHero(attacker)) {
    if (isCrit) GameUI::Instance()->criticalHitInformer->Show();
    // Comes before the check for death, so even a blow that kills a calm enemy at once alerts its
    // neighbours.
    if (!currentTarget) SetTargetForSelf(*attacker, true);
  }
  ShowHit();
  if (hp <= 0) Death();
}

void Enemy::ShowHit() {
  const Common& common = *Common::Instance();
  Instantiate(*common.hitBloodFX, object().position() + kUp * kWoundHeight, object().rotation());
  hitFlash->Flash();
  ai->ExtraHit();
  PlaySound(hitSound);
  AudioEngine::Instance()->PlaySound3D(Random::Pick(common.hitImpacts), object().position(), true);
}

void Enemy::Death() {
  // The flag is read and set in one step, so a second call returns here and the kill is rewarded
  // once.
  if (std::exchange(_death, true)) return;
  // Overkill is levelled to zero: a blow of 30 against 25 health leaves 0, not -5.
  hp = std::max(hp, 0.0f);
  Player::Instance()->enemyDetector->RemoveEnemyFromDetector(object());
  if (currArena) currArena->RemoveEnemyFromBuildingsDetectors(object());
  // Needs the flag set above, which is what makes it take the enemy off the hero's list.
  UpdateAttackers();

  Instantiate(*Common::Instance()->soulDeathFX, object().position(), object().rotation());
  PlaySound(deathSound);
  RewardKill();
  Collapse();
  // Runs last, because a monster's own ending may hide the whole object and hurt the hero, as the
  // one that explodes does.
  ai->ExtraDeath();
}

void Enemy::RewardKill() {
  Player& hero = *Player::Instance();
  const Ref<Weapon> weapon = hero.playerAttackController->currentWeapon;
  // False when there is no weapon in hand, which is what lets the plasmer check below use `weapon`
  // without testing it again.
  const auto holds = [&](int slot) { return weapon && weapon->weaponIndex == slot; };

  hero.AddExp(exp);
  hero.AddBuildingPoint(buildingPoints);
  if (weapon) weapon->mastery->AddProgress(1);
  QuestsBD::Instance()->AddQuestProgress("kill_100", 1);
  if (currArena) currArena->AddKilledEnemy();
  if (hero.HavePerk("Vampiric")) hero.AddHealth(hero.GetPerkEffectValue("Vampiric"), false);

  AchievementsBD& achievements = *AchievementsBD::Instance();
  for (const char* ident : {"first_blood", "kill_100", "kill_500", "kill_end"})
    achievements.AddAchievementsProgress(ident, 1);
  if (holds(WeaponSlot::kPickaxe)) achievements.AddAchievementsProgress("melee", 1);

  // Asked after this kill has been added to the mastery. The chance is rolled last, only when the
  // other two conditions hold.
  if (holds(WeaponSlot::kPlasmer) && weapon->mastery->IsComplete() &&
      Common::IsSuccesfull(kPlasmerEnergyChance))
    hero.AddEnergy(1);
}

void Enemy::Collapse() {
  // The path is reset while the agent is still enabled, so this has to come before the next line.
  StopMovement();
  agent->SetEnabled(false);
  animator->SetTrigger("Death");
  buffsContainer->Hide();
  dissolveObj->StartDissolve();
  miniMapElement->Hide();
  // The body stays visible while it dissolves, but without its collider it no longer blocks the
  // way or catches shots.
  Get<BoxCollider>()->SetEnabled(false);
  if (const auto sleeper = Get<EnemyOptimization>()) sleeper->SetEnabled(false);
  // Ends the frame updates of this component alone; the object stays so that the death clip and
  // the dissolve can play.
  SetEnabled(false);
}

void Enemy::RestoreAsDead() {
  // Set directly instead of through `Death`, so nothing is rewarded, and a later `Hit` or `Death`
  // returns at once.
  _death = true;
  // Showing its layer would bring back a whole body that can be aimed at and never killed.
  if (const auto placed = Get<GameObjectLayer>()) placed->dontShow = true;
  object().Hide();
}

void Enemy::MoveToPoint(Vec3 targetPos) {
  // Passed on with each order, so a changed `moveSpeed` takes effect from the next one.
  agent->speed = moveSpeed;
  agent->SetDestination(targetPos);
  animator->SetFloat("Move", moveSpeed);
}

void Enemy::StopMovement() {
  moveDirection = Vec3(0);
  agent->ResetPath();
  animator->SetFloat("Move", 0);
}

void Enemy::LookAtTarget() {
  // Needs a target. The difference in height is dropped, so that the body does not tilt towards a
  // target above or below it.
  const Quat facing = LookRotation(Flat(currentTarget->position() - object().position()));
  object().SetRotation(Slerp(object().rotation(), facing, kTurnRate * Time::Delta()));
}

void Enemy::PlaySound(Sound sound) const {
  AudioEngine::Instance()->PlaySound3D(sound, object().position(), true, soundVolume);
}

void Enemy::ApplyBuff(const Buff& buff) {
  // The old buff must end before the new one starts. Ending a stun sets `isWork` again, so in the
  // opposite order the fresh stun would be lifted at once.
  if (buff.onlyOne) RemoveBuff(buff.ident);
  // The copy hangs under the container, but the enemy itself is handed over as the owner, since
  // effects look for the `Enemy` there.
  Instantiate(buff.object(), buffsContainer).Get<Buff>()->AddBuffToTarget(object());
}

// Gives the first match among the container's children, or an empty reference. Buffs that may
// stack can share an ident, so removing by ident ends one of them.
Ref<Buff> Enemy::GetBuff(std::string_view ident) const {
  for (const Object& child : buffsContainer->children()) {
    if (const Ref<Buff> buff = child.Get<Buff>(); buff && buff->ident == ident) return buff;
  }
  return {};
}

void Enemy::RemoveBuff(std::string_view ident) {
  if (const Ref<Buff> buff = GetBuff(ident)) buff->RemoveBuff();
}

}  // namespace vt
