#pragma once

#include <optional>
#include <vector>

#include "runtime/core/math.h"
#include "runtime/scene/component.h"

namespace vt {

/// A way over the navigation mesh.
struct NavPath {
  float Length() const;

  std::vector<Vec3> corners;  ///< From start to end; empty when the start is nowhere near the mesh.
  bool complete = false;      ///< It ends on the walkable point nearest to the goal, and was not cut short.
};

namespace Navigation {

/// Makes the mesh from the solid colliders on the ground and blocking layers. From then on the mesh follows
/// them by itself as they are switched, moved, made and destroyed.
void Build();

/// The walkable point nearest to `position`, within about three metres.
std::optional<Vec3> Nearest(Vec3 position);

/// The way to `to` as things stand now, or to the nearest point that can be reached.
NavPath FindPath(Vec3 from, Vec3 to);

}  // namespace Navigation

/// Builds the navigation mesh when its scene starts.
class NavSurface : public Component {
private:
  void OnStart() override { Navigation::Build(); }
};

}  // namespace vt
