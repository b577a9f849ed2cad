#pragma once

#include <array>
#include <vector>

#include "runtime/core/math.h"

namespace vt {

/// One of the solids that models are made of, centred on the origin.
struct Shape {
  enum class Kind { Box, Wedge, Plane, Cylinder, Cone, Sphere, Capsule, Dome, Ring };

  Kind kind = Kind::Box;
  Vec3 size{1};
  Vec2 taper{1};  ///< Scale of the top in x and z.
  Vec2 lean{0};   ///< Shift of the top in x and z.
  float bevel = 0;
  float thickness = 0.1f;  ///< Of a ring's wall.
  float arc = 360;
  int sides = 10;
  bool smooth = true;
  std::array<bool, 6> hidden{};  ///< A box's faces: -x, +x, -y, +y, -z, +z.
};

/// The triangles of a shape, in no particular winding.
struct Surface {
  struct Point {
    Vec3 position;
    Vec3 normal;
    bool top = false;   ///< Lies on the flat top.
    bool edge = false;  ///< Lies on a bevel.
  };

  std::vector<Point> points;
  std::vector<std::array<int, 3>> triangles;
};

Surface Tessellate(const Shape& shape);

}  // namespace vt
