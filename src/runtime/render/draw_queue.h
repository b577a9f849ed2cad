#pragma once

#include <memory>
#include <vector>

#include "runtime/render/geometry.h"
#include "runtime/render/light_map.h"
#include "runtime/render/sprite.h"
#include "runtime/render/viewpoint.h"

namespace vt {

/// One copy of a model.
struct MeshDraw {
  /// What the shader is told about the copy.
  struct Instance {
    glm::mat3x4 rows;  ///< The world matrix, transposed.
    Vec4 tint;         ///< Multiplies the tinted parts; w multiplies the alpha of all.
    Vec4 paint;        ///< Covers the share w of every part's colour.
    Vec4 flash;        ///< Added light; w is the share dissolved.
    Vec4 shading;      ///< Brightness, self-lit share, 1 when every part is tinted, 1 when it hides what is
                       ///< behind.
  };

  const std::shared_ptr<const Geometry>* geometry;
  Instance instance;
  Vec3 center;
  float radius;
  bool blended = false;
  bool onTop = false;
};

/// A sprite, particle or halo.
struct QuadDraw {
  std::array<Vec3, 4> corners;  ///< Counter-clockwise from the bottom left.
  Color color;
  TextureRegion region;
  bool soft = false;  ///< Without a picture: fades from the middle to the rim.
  bool additive = false;
  bool lit = false;
  bool grounded = false;  ///< Lies flat, so it is drawn before glass and before all that floats.
  int order = 0;
};

/// A light that casts a pool on the ground.
struct LampDraw {
  LightPool* pool;
  LightPool::Source source;
  Vec3 color;
  bool perPixel;
};

/// Everything that one viewpoint sees. Visuals fill it and the passes draw it.
struct DrawQueue {
  explicit DrawQueue(const Viewpoint& viewpoint) : viewpoint(viewpoint) {}

  /// The corners of a square that faces the viewer, turned by `degrees` and stretched to hold both points.
  std::array<Vec3, 4> Billboard(Vec3 from, Vec3 to, float radius, float degrees = 0) const;
  /// A sprite, sharp enough to be shown `metres` wide at a point.
  TextureRegion Picture(const Sprite& sprite, Vec3 point, float metres) const;

  Viewpoint viewpoint;
  Vec3 ambient{0};
  Vec3 sunColor{0};
  Vec3 sunDirection{0, -1, 0};
  float vignette = 0;
  std::vector<MeshDraw> meshes;
  std::vector<QuadDraw> quads;
  std::vector<LampDraw> lamps;
};

}  // namespace vt
