#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/core/color.h"
#include "runtime/render/shapes.h"

namespace vt {

/// How one part of a model looks.
struct Finish {
  enum class Shadow { None, Soft, Wall };

  Color color{1, 1, 1, 1};
  std::optional<Color> top;
  float emit = 0;  ///< The self-lit share.
  float glow = 0;  ///< Radius of a halo.
  bool tint = false;
  int pattern = 0;  ///< From `Patterns::Find`; 0 is plain.
  float tile = 2;   ///< Metres after which the pattern repeats.
  Shadow shadow = Shadow::None;
};

/// A model's parts merged into triangles, with the halos and shadows that go with them.
class Geometry {
public:
  struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec4 color;
    Vec4 finish;  ///< Self-lit share, tinted share, pattern, pattern repeats a metre.
  };
  struct Halo {
    Vec3 from;
    Vec3 to;
    float radius;
    Color color;
    bool tint;
  };
  struct Caster {
    Mat4 box;  ///< Places the cube from -1 to 1.
    bool wall;
  };

  void Add(const Shape& shape, const Finish& finish, const Mat4& place);

  Vec3 Center() const { return (min + max) / 2.0f; }
  float Radius() const { return glm::distance(min, max) / 2; }

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> solid;  ///< Three indices a triangle, clockwise from outside.
  std::vector<std::uint32_t> glass;
  std::vector<Halo> halos;
  std::vector<Caster> casters;
  Vec3 min{0};
  Vec3 max{0};
  bool patterned = false;
  bool partlyTinted = false;  ///< Some part asks for the tint, so the others do not take it.

private:
  void AddHalo(const Shape& shape, const Finish& finish, const Mat4& place);
};

}  // namespace vt
