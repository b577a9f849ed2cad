#pragma once

#include "game/world/player/sight_detector.h"

namespace vt {

class Enemy;

/// Sets a calm enemy on the hero once he is near and in sight.
class PlayerDetector : public SightDetector {
public:
  static void Describe(Schema<PlayerDetector>& schema);

  PlayerDetector();

  Ref<Enemy> enemy;

private:
  const Object& Looker() const override;
  void OnSighted(Object& nearest) override;
  void OnNothingInSight() override;
};

}  // namespace vt
