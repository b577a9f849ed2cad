#pragma once

#include "game/world/player/sight_detector.h"

namespace vt {

class Player;

/// Aims the hero at the nearest enemy that he can see.
class EnemyDetector : public SightDetector {
public:
  static void Describe(Schema<EnemyDetector>& schema);

  EnemyDetector();

  void SetTargetForPlayer() { Check(); }
  void RemoveEnemyFromDetector(const Object& enemy) { Forget(enemy); }

  Ref<Player> player;

private:
  const Object& Looker() const override;
  void OnSighted(Object& nearest) override;
  void OnNothingInSight() override;
};

}  // namespace vt
