/*
 * Turns the base class's sight reports into orders for the linked enemy: a sighting sets its
 * target, and an empty view clears it. `enemy` must be linked, since it is used unchecked.
 */
#include "game/world/enemy/player_detector.h"

#include "game/world/enemy/enemy.h"
#include "game/world/layers.h"
#include "runtime/scene/scene.h"

namespace vt {

void PlayerDetector::Describe(Schema<PlayerDetector>& schema) {
  schema.Base<SightDetectorBase>().Field<&PlayerDetector::enemy>("enemy");
}

PlayerDetector::PlayerDetector() : SightDetectorBase(Layer::kSightMask, "Player") {}

const Object& PlayerDetector::Looker() const { return enemy->object(); }

void PlayerDetector::OnSighted(Object& nearest) { enemy->SetTargetForSelf(nearest, true); }

void PlayerDetector::OnNothingInSight() { enemy->ClearTarget(); }

}  // namespace vt
