#pragma once

#include "game/world/player/sight_detector.h"

namespace vt {

class Enemy;

/// Sets a calm enemy on the hero once he is near and in sight.
class PlayerDetector : public SightDetectorBase {
public:
  static void Describe(Schema<PlayerDetector>& schema);

  PlayerDetector();

  Ref<Enemy> enemy;
  std::vector<Ref<Collider>> players;  ///< Who came within reach, nearest first as of the last check.

private:
  std::vector<Ref<Collider>>& Nearby() override { return players; }
  const Object& Looker() const override;
  void OnSighted(Object& nearest) override;
  void OnNothingInSight() override;
};

}  // namespace vt
