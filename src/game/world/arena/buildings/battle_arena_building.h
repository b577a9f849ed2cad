#pragma once

#include <string>

#include "game/world/arena/battle_arena_building_base.h"
#include "runtime/audio/sound.h"
#include "runtime/core/color.h"

namespace vt {

class BattleArenaBuildingAI;
class BuildingEnemyDetector;
class Image;
class Player;
class Slider;
class Text;
struct BattleArenaBuildingBdItem;

/// What all arena buildings have: a price, a range, a target and a store of energy. Its `ai` does the rest.
class BattleArenaBuilding : public Component {
public:
  static constexpr float kBaseRestoreSpeed = 5;

  static void Describe(Schema<BattleArenaBuilding>& schema);

  void StartWork();
  void StopWork();

  /// These two work on a template as well.
  int GetCost() const;
  std::string GetName() const;
  /// Its entry in the catalogue, with the upgrades bought for its kind.
  const BattleArenaBuildingBdItem& bdItem() const;

  float GetSpendEnergy() const;
  float GetEnergyRestoreSpeed() const { return kBaseRestoreSpeed + bonusRestoreEnergySpeed; }
  bool HasEnergyForAttack() const { return energy >= GetSpendEnergy(); }

  void SetTarget(Object& t) { currentTarget = t; }
  void ClearTarget() { currentTarget = nullptr; }
  void PlayAttackSound() const;

  bool isWork = false;
  Ref<Object> currentTarget;
  float energy = 100;
  float maxEnergy = 100;
  float bonusRestoreEnergySpeed = 0;

  std::string ident;
  int buildingNameLocalizId = 0;
  int cost = 70;
  float baseAttackDistance = 1.6f;  ///< The scale of its detector.
  float spendEnergy = 20;           ///< For each attack; at 0 it has no store to show.
  BattleArenaBuildingBase::PositionType buildOrientation = BattleArenaBuildingBase::PositionType::Floor;
  Ref<BuildingEnemyDetector> enemyDetector;
  Sound attackSound;
  Ref<Object> ui;
  Color blueEnergyColor, redEnergyColor;

  // Found at its creation.
  Ref<BattleArenaBuildingAI> ai;
  Ref<Slider> energySlider;
  Ref<Image> energySliderFill;
  Ref<Text> energyTextValue;

private:
  void OnCreate() override;
  void OnFrame() override;

  void SetWorking(bool working);
  void ShowEnergy();
};

/// What a kind of building does while it works.
class BattleArenaBuildingAI : public Component {
public:
  virtual void EventAfterStartWork() {}
  virtual void EventAfterEndWork() {}
  virtual void Think() {}
  virtual void BeginMainAttack() {}
  virtual void PlayerEnterDetectorTrigger(Player& /*player*/) {}
  virtual void PlayerExitDetectorTrigger(Player& /*player*/) {}

protected:
  void OnCreate() override;
  /// Sizes the detector, so that an upgrade bought between battles counts in the next.
  void OnEnable() override;

  Ref<BattleArenaBuilding> building;
};

}  // namespace vt
