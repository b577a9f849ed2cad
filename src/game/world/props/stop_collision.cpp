/*
 * Hides the object's first child at start, except in the editor.
 */
#include "game/world/props/stop_collision.h"

#include "game/world/floor/level_engine.h"
#include "runtime/scene/object.h"

namespace vt {

void StopCollision::OnStart() {
  if (!LevelEngine::InEditor()) object().Child(0).Hide();
}

}  // namespace vt
