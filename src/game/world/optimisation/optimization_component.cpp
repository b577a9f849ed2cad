/*
 * Decides when an object sleeps or wakes, and leaves the how to its subclasses. The detector's
 * trigger calls the two public methods, which pass to Sleep and Wake only if alreadyOptimized
 * shows a change is due.
 */
#include "game/world/optimisation/optimization_component.h"

#include "game/world/floor/level_engine.h"
#include "runtime/physics/collider.h"
#include "runtime/scene/scene.h"

namespace vt {

void OptimizationComponent::Describe(Schema<OptimizationComponent>& schema) {
  schema.Field<&OptimizationComponent::applyOnStart>("applyOnStart");
  schema.Field<&OptimizationComponent::alreadyOptimized>("alreadyOptimized");
}

void OptimizationComponent::OnStart() {
  // The editor has no hero to wake anything.
  if (applyOnStart && !LevelEngine::InEditor()) ApplyOptimization();
}

void OptimizationComponent::ApplyOptimization() {
  // The flag follows only a Sleep that succeeded. An enemy that refuses stays marked awake, and is
  // asked again the next time it leaves the detector.
  if (!alreadyOptimized && Sleep()) alreadyOptimized = true;
}

void OptimizationComponent::RemoveOptimization() {
  if (alreadyOptimized && Wake()) alreadyOptimized = false;
}

void OptimizationDetector::OnTriggerEnter(Collider& other) {
  // Colliders without a sleeper on their object are passed over.
  if (const auto sleeper = other.Get<OptimizationComponent>()) sleeper->RemoveOptimization();
}

void OptimizationDetector::OnTriggerExit(Collider& other) {
  if (const auto sleeper = other.Get<OptimizationComponent>()) sleeper->ApplyOptimization();
}

}  // namespace vt
