#pragma once

#include "game/world/player/sight_detector.h"

namespace vt {

class BattleArenaBuilding;
class BattleArenaBuildingAI;

/// Aims a building at the nearest enemy that it can see.
class BuildingEnemyDetector : public SightDetector {
public:
  static void Describe(Schema<BuildingEnemyDetector>& schema);

  BuildingEnemyDetector();

  void RemoveEnemyFromDetector(const Object& e) { Forget(e); }

  Ref<BattleArenaBuilding> building;

private:
  const Object& Looker() const override;
  void OnSighted(Object& nearest) override;
  void OnNothingInSight() override;
};

/// Tells a building when the hero comes into its range and when he leaves.
class BuildingPlayerDetector : public Component {
public:
  static void Describe(Schema<BuildingPlayerDetector>& schema);

  Ref<BattleArenaBuildingAI> ai;

private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace vt
