/*
 * Passes what the detectors notice on to a building. The enemy detector sets or clears the
 * building's target, which its AI reads when it next thinks, while the player detector calls the
 * AI's hooks directly.
 */
#include "game/world/arena/buildings/building_detectors.h"

#include "game/world/arena/buildings/battle_arena_building.h"
#include "game/world/layers.h"
#include "game/world/player/player.h"
#include "runtime/physics/collider.h"
#include "runtime/scene/scene.h"

namespace vt {

void BuildingEnemyDetector::Describe(Schema<BuildingEnemyDetector>& schema) {
  schema.Base<SightDetector>().Field<&BuildingEnemyDetector::building>("building");
}

BuildingEnemyDetector::BuildingEnemyDetector() : SightDetector(Layer::kAimMask, "Enemy") {}

// The building itself counts as the looker, not the detector's own object.
const Object& BuildingEnemyDetector::Looker() const { return building->object(); }

void BuildingEnemyDetector::OnSighted(Object& nearest) { building->SetTarget(nearest); }

void BuildingEnemyDetector::OnNothingInSight() { building->ClearTarget(); }

void BuildingPlayerDetector::Describe(Schema<BuildingPlayerDetector>& schema) {
  schema.Field<&BuildingPlayerDetector::ai>("ai");
}

void BuildingPlayerDetector::OnTriggerEnter(Collider& other) {
  // Colliders without a Player are ignored, here and on exit.
  if (const Ref<Player> hero = other.Get<Player>()) ai->PlayerEnterDetectorTrigger(*hero);
}

void BuildingPlayerDetector::OnTriggerExit(Collider& other) {
  if (const Ref<Player> hero = other.Get<Player>()) ai->PlayerExitDetectorTrigger(*hero);
}

}  // namespace vt
