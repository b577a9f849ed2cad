#pragma once

#include "runtime/audio/sound.h"
#include "runtime/core/math.h"
#include "runtime/scene/component.h"

namespace vt {

class Animator;
class BattleArena;
class Buff;
class EnemyAI;
class EnemyDissolve;
class HitFlash;
class NavAgent;

/// The body of every monster: its health, its idling, its anger and its death. How it fights is its
/// `EnemyAI`.
class Enemy : public Component {
public:
  enum class IdleBehaviour { Stay, Wander, Patrol, FromAI };

  static void Describe(Schema<Enemy>& schema);

  /// Adds the difficulty's bonus each time. An arena's enemies get it twice: when spawned and when started.
  void Initialize(Ref<BattleArena> targetArena);

  // Anger

  /// From now on it hunts the target, in sight or not.
  void SetTargetForSelf(Object& target, bool alsoForNearEnemies);
  /// Alerts the calm neighbours that it can see, and they alert theirs.
  void SetTargetForNearEnemies(Object& target);
  void ClearTarget();

  // Health

  /// Traps strike with no attacker.
  void Hit(Ref<Object> attacker, float damage, bool isCrit);
  void Death();
  /// Takes it out of the floor without effects or rewards, as one that was killed before the game was saved.
  void RestoreAsDead();
  bool dead() const { return _death; }

  float GetMaxHP() const { return maxHp; }
  float GetDefense() const { return defense; }
  float GetMainPower() const { return mainPower; }

  // What its behaviour does with it

  void MoveToPoint(Vec3 targetPos);
  void StopMovement();
  void LookAtTarget();
  void PlaySound(Sound sound) const;

  // Timed effects

  /// Puts a copy of the buff on it.
  void ApplyBuff(const Buff& buff);
  Ref<Buff> GetBuff(std::string_view ident) const;
  void RemoveBuff(std::string_view ident);

  bool isWork = true;  ///< Off in the editor, while asleep and while stunned.
  float hp = 25;
  bool isBusy = false;  ///< An attack is under way.
  Ref<Object> currentTarget;
  Ref<BattleArena> currArena;
  float timeToWander = 1;
  Vec3 startPosition{0};  ///< What it wanders round.
  Vec3 moveDirection{0};  ///< Cleared when it stops; nothing steers by it.

  float maxHp = 25;
  float mainPower = 4;
  float defense = 0;
  float moveSpeed = 3;
  IdleBehaviour idleBehaviour = IdleBehaviour::Stay;
  float wanderRadius = 3;
  int exp = 1;
  int buildingPoints = 3;

  float soundVolume = 1;
  Sound engageSound, attackSound, hitSound, deathSound;

  Ref<EnemyAI> ai;
  Ref<Animator> animator;
  Ref<NavAgent> agent;
  Ref<Object> detector;
  Ref<EnemyDissolve> dissolveObj;
  Ref<HitFlash> hitFlash;
  Ref<Object> miniMapElement;  ///< Its first child shows only while the enemy is calm.
  Ref<Object> buffsContainer;

private:
  void OnCreate() override;
  void OnEnable() override { UpdateAttackers(); }
  void OnStart() override;
  void OnDisable() override { UpdateAttackers(); }
  void OnFrame() override;

  void Wander();
  void UpdateAttackers();
  void ShowHit();
  void RewardKill();
  void Collapse();

  bool _death = false;
};

}  // namespace vt
