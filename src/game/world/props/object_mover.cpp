/*
 * Moves its object forward on each physics step once `StartMove` has run, which `OnStart` sees to
 * when `autoStart` is set and the level is not in the editor.
 */
#include "game/world/props/object_mover.h"

#include "game/world/floor/level_engine.h"
#include "runtime/scene/scene.h"

namespace vt {

void ObjectMover::Describe(Schema<ObjectMover>& schema) {
  schema.Field<&ObjectMover::autoStart>("autoStart").Field<&ObjectMover::speed>("speed");
  schema.Method<&ObjectMover::StartMove>("StartMove");
}

void ObjectMover::OnStart() {
  if (autoStart && !LevelEngine::InEditor()) StartMove();
}

void ObjectMover::OnPhysicsStep() {
  if (_work) object().SetPosition(object().position() + object().forward() * speed * Time::kPhysicsStep);
}

}  // namespace vt
