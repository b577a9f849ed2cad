/*
 * Keeps the render scene told of visuals that move, change or stop.
 */
#include "runtime/render/visual.h"

#include "runtime/render/render_scene.h"
#include "runtime/scene/object.h"

namespace vt {

void Visual::OnDisable() { RenderScene::Get().Remove(*this); }

void Visual::ReachChanged() {
  if (running()) RenderScene::Get().MarkStale(*this);
}

Visual::Reach Visual::ToWorld(Vec3 center, float radius) const {
  const Vec3 scale = glm::abs(object().scale());
  // A sphere must still enclose the shape, so the largest scale counts: (1, -3, 2) triples the
  // radius.
  return {object().ToWorld(center), radius * std::max({scale.x, scale.y, scale.z})};
}

}  // namespace vt
