#pragma once

#include <vector>

#include "runtime/audio/sound.h"
#include "runtime/scene/component.h"

namespace vt {

class Animator;
class AttackZone;
class Enemy;
class EnemyDetector;
class EquipItem;
class PlayerAttackController;
class PlayerMovementController;
class PlayerPerk;

/// The hero: his gauges, level, perks and equipment, whom he aims at and who is after him.
class Player : public Singleton<Player> {
public:
  static void Describe(Schema<Player>& schema);

  static constexpr int kEquipSlots = 3;
  static constexpr int kLastStatStep = 5;  ///< Of the upgrades to health, energy and armour.
  static constexpr float kBaseArmorShare = 0.75f;

  void Initialize();

  // Gauges

  /// Who struck, and whether critically, makes no difference to the hero.
  void Hit(Ref<Object> attacker, float damage, bool isCrit);
  void AddHealth(float value, bool canBeOverMaximum);
  void AddArmor(float value, bool canBeOverMaximum);
  void AddEnergy(float value);
  void RemoveHealth(float value);
  void RemoveEnergy(float value);
  void RemoveArmor(float value);
  float GetMaxHP() const;
  float GetMaxMP() const;
  float GetMaxARMOR() const;
  void Death();
  bool dead() const { return _death; }

  // Progress

  void AddBuildingPoint(int value);
  void RemoveBuildingPoint(int value) { AddBuildingPoint(-value); }
  /// Raises one level at most, however much is given.
  void AddExp(int value);
  void LevelUp();

  /// Gives him a copy of a catalogue perk.
  void AddPerk(const PlayerPerk& perk, int targetLevel);
  bool HavePerk(std::string_view perkIdent) const;
  /// 0 for a perk that he does not own.
  float GetPerkEffectValue(std::string_view perkIdent) const;

  // Equipment

  /// A slot must be free.
  void EquipItem(vt::EquipItem& item);
  /// Puts the slot's item back into the bag.
  void UnEquipItem(int slot);
  /// -1 when all are taken.
  int GetFreeEquipSlot() const;
  Ref<vt::EquipItem> GetItemFromEquipSlot(int slotIndex) const;
  Ref<vt::EquipItem> GetEquipItem(std::string_view ident) const;
  bool ItemAlreadyEquipped(std::string_view ident) const;

  // Aim

  void SetTarget(Object& target);
  void ClearTarget();
  /// Turns him about the vertical axis.
  void LookAt(const Object& target);
  void SwitchFlashlight(bool active);

  float hp = 100;
  float mp = 0;
  float armor = 0;
  int buildingPoints = 0;  ///< What arena buildings are paid with.
  Ref<Object> currentTarget;
  std::vector<Ref<Enemy>> attackers;  ///< The enemies keep this themselves.

  int currLevel = 0;
  int currExp = 0;
  int expToLevel = 25;

  float maxHp = 100;
  float maxMp = 5;
  float maxArmor = 50;
  int hpUpgardeStep = 0;
  int energyUpgradeStep = 0;
  int armorUpgradeStep = 0;

  // In percent
  float evasion = 0;
  float criticalChance = 0;
  float defence = 0;
  /// The share of each hit that the armour takes while any is left.
  float armorDefenceModificator = kBaseArmorShare;

  Sound deathSound;
  std::vector<Sound> hitSounds;
  Ref<Object> dialogueObject;  ///< Marks him as the speaker.
  Ref<PlayerMovementController> playerMovementController;
  Ref<PlayerAttackController> playerAttackController;
  Ref<Animator> animator;
  Ref<EnemyDetector> enemyDetector;
  Ref<AttackZone> attackZone;
  Ref<Object> perksContainer;       ///< One child for each perk that he owns.
  Ref<Object> equipSlotsContainer;  ///< Its children are the slots; a worn item is a slot's child.
  Ref<Object> flashlight;

private:
  void OnStart() override { Initialize(); }

  void RecordDamage(float damage);
  void ShowHit();
  void ShowAim();
  Ref<PlayerPerk> FindPerk(std::string_view perkIdent) const;

  bool _death = false;
};

}  // namespace vt
