/*
 * Sweeps a sphere upwards from the object at intervals and hides what it hits on the fog layer.
 */
#include "game/world/cameras/fog_of_war.h"

#include "runtime/physics/physics.h"
#include "runtime/scene/scene.h"

namespace vt {

void FogOfWarDetector::Describe(Schema<FogOfWarDetector>& schema) {
  schema.Field<&FogOfWarDetector::fogLayer>("fogLayer").Field<&FogOfWarDetector::delayTimer>("delayTimer");
  schema.Field<&FogOfWarDetector::detectHeight>("detectHeight")
      .Field<&FogOfWarDetector::detectRadius>("detectRadius")
      .Field<&FogOfWarDetector::showDebugAtRuntime>("showDebugAtRuntime");
}

void FogOfWarDetector::OnFrame() {
  if (_delayTimer > 0) {
    _delayTimer -= Time::RealDelta();
    return;
  }
  // Rearmed whether or not the sweep hits. The frame that uses up the wait only returns, so the
  // sweep comes one frame later.
  _delayTimer = delayTimer;
  if (const auto hit =
          Physics::SweepSphere(object().position(), detectRadius, object().up(), detectHeight, fogLayer))
    hit->object().Hide();
}

}  // namespace vt
