/*
 * Turns the base detector's sight checks into the hero's aim: a sighting sets his target, and an
 * empty view clears it.
 */
#include "game/world/player/enemy_detector.h"

#include "game/world/layers.h"
#include "game/world/player/player.h"
#include "runtime/scene/scene.h"

namespace vt {

void EnemyDetector::Describe(Schema<EnemyDetector>& schema) {
  schema.Base<SightDetector>().Field<&EnemyDetector::player>("player");
}

EnemyDetector::EnemyDetector() : SightDetector(Layer::kAimMask, "Enemy") {}

const Object& EnemyDetector::Looker() const { return player->object(); }

void EnemyDetector::OnSighted(Object& nearest) {
  // SetTarget redoes the marker and the HUD, so an unchanged target is left alone.
  if (player->currentTarget != &nearest) player->SetTarget(nearest);
}

void EnemyDetector::OnNothingInSight() { player->ClearTarget(); }

}  // namespace vt
