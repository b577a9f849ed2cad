/*
 * Turns a shape's description into points and triangles. `Tessellate` raises the size above zero,
 * has a box, wedge, plane or turned outline built upright, then tapers and leans it, drops
 * collapsed triangles and, unless the shape is smooth, gives each triangle its own flat normals.
 * The order matters: tapering is what collapses a cone's tip, and flat normals need triangles with
 * area. Builders append to one `Surface`, whose triangles refer to points by index.
 */
#include "runtime/render/shapes.h"

#include <numeric>

namespace vt {
namespace {

constexpr float kTiny = 1e-4f;

// Corners must run in order round a convex outline: a, b, c, d gives a-b-c and a-c-d, and fewer
// than three give nothing.
void AddFan(Surface& surface, std::span<const int> corners) {
  for (std::size_t i = 2; i < corners.size(); ++i)
    surface.triangles.push_back({corners[0], corners[i - 1], corners[i]});
}

// Each face gets points of its own, so its normal is not blended with a neighbour's. A sloped
// face, whose normal has a z part, does not count as top.
void AddFace(Surface& surface, Vec3 normal, const std::vector<Vec3>& corners) {
  std::vector<int> indices(corners.size());
  std::iota(indices.begin(), indices.end(), static_cast<int>(surface.points.size()));
  for (Vec3 corner : corners)
    surface.points.push_back({corner, glm::normalize(normal), normal.y > 0 && normal.z == 0});
  AddFan(surface, indices);
}

/// The corners of a box are numbered by one bit an axis.
class BoxBuilder {
public:
  // A bevel takes at most a third of the shortest side, so two opposite ones leave at least a
  // third of the face between them.
  explicit BoxBuilder(const Shape& shape)
      : _shape(shape),
        _bevel(std::min({shape.bevel, shape.size.x / 3, shape.size.y / 3, shape.size.z / 3})) {}

  Surface Build() const {
    Surface surface;
    // The bevels must come first: they number their points from zero, while `AddFace` counts on
    // from whatever is there.
    if (_bevel > 0) AddBevels(surface);
    for (int axis = 0; axis < 3; ++axis) {
      const int u = 1 << (axis + 1) % 3;
      const int v = 1 << (axis + 2) % 3;
      for (int first : {0, 1 << axis}) {
        if (!Shows(first, axis)) continue;
        AddFace(
            surface, Normal(first, axis),
            {Inset(first, axis), Inset(first | u, axis), Inset(first | u | v, axis), Inset(first | v, axis)});
      }
    }
    return surface;
  }

private:
  // Bit 0 is x, bit 1 y and bit 2 z, so corner 5 has the signs +1, -1, +1.
  static Vec3 Signs(int corner) { return Vec3(corner & 1, corner >> 1 & 1, corner >> 2 & 1) * 2.0f - 1.0f; }
  static Vec3 Normal(int corner, int axis) { return Signs(corner) * glm::mat3(1)[axis]; }
  bool Shows(int corner, int axis) const { return !_shape.hidden[axis * 2 + (corner >> axis & 1)]; }

  /// The corner of the face across `axis`. There is no bevel towards a hidden face.
  Vec3 Inset(int corner, int axis) const {
    Vec3 half = _shape.size / 2.0f;
    for (int other = 0; other < 3; ++other) {
      if (other != axis && Shows(corner, other)) half[other] -= _bevel;
    }
    return half * Signs(corner);
  }

  /// All bevels share one set of points: half the vertices of true facets, and the faces stay crisp.
  void AddBevels(Surface& surface) const {
    // Three points a corner, one for each face that meets there, so point corner * 3 + axis
    // belongs to the face across that axis.
    for (int corner = 0; corner < 8; ++corner) {
      for (int axis = 0; axis < 3; ++axis) {
        const Vec3 normal = Normal(corner, axis);
        surface.points.push_back(
            {Inset(corner, axis), glm::normalize(normal + Signs(corner) * 0.5f), normal.y > 0, true});
      }
    }
    for (int corner = 0; corner < 8; ++corner) {
      if (Shows(corner, 0) && Shows(corner, 1) && Shows(corner, 2)) {
        AddFan(surface, std::array{corner * 3, corner * 3 + 1, corner * 3 + 2});
      }
      for (int axis = 0; axis < 3; ++axis) {
        const int end = corner | 1 << axis;
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        // Corners whose bit is already set are skipped, so each edge is bridged once, from its low
        // end. From corner 0 along x, the strip joins points 1, 2, 5 and 4.
        if (end == corner || !Shows(corner, u) || !Shows(corner, v)) continue;
        AddFan(surface, std::array{corner * 3 + u, corner * 3 + v, end * 3 + v, end * 3 + u});
      }
    }
  }

  const Shape& _shape;
  float _bevel;
};

Surface Wedge(Vec3 size) {
  const Vec3 h = size / 2.0f;
  const Vec3 toe(h.x, -h.y, -h.z), heel(h.x, -h.y, h.z), tip = h;
  const Vec3 left(-1, 1, 1);
  Surface surface;
  AddFace(surface, {0, h.z, -h.y}, {toe, tip, tip * left, toe * left});
  AddFace(surface, {0, 0, 1}, {heel, tip, tip * left, heel * left});
  AddFace(surface, {0, -1, 0}, {toe, heel, heel * left, toe * left});
  AddFace(surface, {1, 0, 0}, {toe, heel, tip});
  AddFace(surface, {-1, 0, 0}, {toe * left, heel * left, tip * left});
  return surface;
}

Surface Plane(Vec3 size) {
  const Vec3 h = size / 2.0f;
  Surface surface;
  AddFace(surface, {0, 1, 0}, {{-h.x, 0, -h.z}, {h.x, 0, -h.z}, {h.x, 0, h.z}, {-h.x, 0, h.z}});
  return surface;
}

/// A point of the outline that is turned about the y axis; x is the distance from the axis.
struct ProfilePoint {
  Vec2 position;
  Vec2 normal;
};

// Runs from the bottom up the outside to the top. Where two points share a place but not a normal,
// the edge shades crisply, and the empty strip between them is dropped later.
std::vector<ProfilePoint> Profile(const Shape& shape) {
  const float r = shape.size.x / 2;
  const float h = shape.size.y / 2;
  std::vector<ProfilePoint> profile;
  const auto quarter = [&](float fromDegrees, float centerY, float radiusY) {
    const int steps = std::max(2, (shape.sides + 1) / 4);
    for (int i = 0; i <= steps; ++i) {
      const float angle = glm::radians(fromDegrees + 90.0f * i / steps);
      const Vec2 unit(std::cos(angle), std::sin(angle));
      profile.push_back({{unit.x * r, centerY + unit.y * radiusY}, glm::normalize(unit / Vec2(r, radiusY))});
    }
  };

  if (shape.kind == Shape::Kind::Dome) {
    profile = {{{0, -h}, {0, -1}}, {{r, -h}, {0, -1}}};
    quarter(0, -h, 2 * h);
  } else if (shape.kind == Shape::Kind::Sphere || shape.kind == Shape::Kind::Capsule) {
    // A capsule 1 wide and 2 high has caps of 0.5 centred at -0.5 and 0.5, and the gap between the
    // quarters becomes its straight wall.
    const float cap = shape.kind == Shape::Kind::Sphere ? h : std::min(r, h);
    quarter(-90, cap - h, cap);
    quarter(0, h - cap, cap);
  } else {
    const float hole = shape.kind == Shape::Kind::Ring ? std::max(r - shape.thickness, 0.0f) : 0;
    const float b = shape.kind == Shape::Kind::Cone ? 0 : std::min({shape.bevel, (r - hole) / 2, h / 2});
    profile = {{{hole, -h}, {0, -1}}, {{r - b, -h}, {0, -1}}, {{r, b - h}, {1, 0}},
               {{r, h - b}, {1, 0}},  {{r - b, h}, {0, 1}},   {{hole, h}, {0, 1}}};
    if (hole > 0) profile.insert(profile.end(), {{{hole, h}, {-1, 0}}, {{hole, -h}, {-1, 0}}});
  }
  return profile;
}

Surface Lathe(const Shape& shape) {
  const std::vector<ProfilePoint> profile = Profile(shape);
  const int rows = static_cast<int>(profile.size());
  // The outline is turned as a circle of the x radius, then squashed along z; dividing the normals
  // by the same factor keeps them at right angles to the surface.
  const Vec3 squash(1, 1, shape.size.z / shape.size.x);
  const Vec3 up(0, 1, 0);
  const bool whole = shape.arc >= 360;
  // Starting half a facet round leaves a flat side, not an edge, towards +z.
  const float start = whole ? 180.0f / shape.sides : -shape.arc / 2;
  const auto outward = [&](int column) {
    const float angle = glm::radians(start + shape.arc * column / shape.sides);
    return Vec3(std::sin(angle), 0, std::cos(angle));
  };

  Surface surface;
  const int columns = whole ? shape.sides : shape.sides + 1;
  for (int column = 0; column < columns; ++column) {
    for (const auto& [position, normal] : profile) {
      surface.points.push_back({(outward(column) * position.x + up * position.y) * squash,
                                glm::normalize((outward(column) * normal.x + up * normal.y) / squash),
                                normal.y == 1});
    }
  }
  for (int column = 0; column < shape.sides; ++column) {
    const int a = column * rows;
    const int b = (column + 1) % columns * rows;
    for (int row = 1; row < rows; ++row)
      AddFan(surface, std::array{a + row - 1, b + row - 1, b + row, a + row});
  }
  if (whole) return surface;

  for (int column : {0, shape.sides}) {
    std::vector<Vec3> cut;
    for (int row = 0; row < rows; ++row) cut.push_back(surface.points[column * rows + row].position);
    // The cross product points the way the columns advance, so it faces out of the last cut and is
    // turned round for the first.
    AddFace(surface, glm::cross(up, outward(column)) * (column == 0 ? -1.0f : 1.0f), cut);
  }
  return surface;
}

void TaperAndLean(Surface& surface, float height, Vec2 taper, Vec2 lean) {
  for (Surface::Point& point : surface.points) {
    const float t = point.position.y / height + 0.5f;
    const Vec2 flat(point.position.x, point.position.z);
    const Vec2 scale = glm::max(glm::mix(Vec2(1), taper, t), kTiny);
    // How far the surface moves sideways per unit of height. For a cone of radius 1 and height 2
    // it is -0.5 at x = 1, which tilts a level normal to (1, 0.5).
    const Vec2 slope = (flat * (taper - 1.0f) + lean) / height;
    // Only the ratio of the two scales may tilt the normal, or it would blow up at a cone's tip.
    const Vec2 side = Vec2(point.normal.x, point.normal.z) * std::min(scale.x, scale.y) / scale;
    const Vec2 moved = flat * scale + lean * t;
    point.position = {moved.x, point.position.y, moved.y};
    point.normal = glm::normalize(Vec3(side.x, point.normal.y - glm::dot(side, slope), side.y));
  }
}

Vec3 AreaNormal(const Surface& surface, const std::array<int, 3>& triangle) {
  const Vec3 origin = surface.points[triangle[0]].position;
  return glm::cross(surface.points[triangle[1]].position - origin,
                    surface.points[triangle[2]].position - origin);
}

// Twice `kTiny` also catches sides that are only as long as the smallest size allowed, such as the
// rim of a box with no height. Points stay in place, so the remaining indices hold.
void DropSlivers(Surface& surface) {
  std::erase_if(surface.triangles, [&](const std::array<int, 3>& triangle) {
    for (int i = 0; i < 3; ++i) {
      const Vec3 side = surface.points[triangle[i]].position - surface.points[triangle[(i + 1) % 3]].position;
      if (glm::length(side) < 2 * kTiny) return true;
    }
    return glm::length(AreaNormal(surface, triangle)) < kTiny * kTiny;
  });
}

Surface Faceted(const Surface& smooth) {
  Surface surface;
  for (const auto& triangle : smooth.triangles) {
    // Triangles have no set winding, so the smooth normals of the corners decide which way is out.
    Vec3 outward(0);
    for (int index : triangle) outward += smooth.points[index].normal;
    const Vec3 normal = glm::normalize(AreaNormal(smooth, triangle));
    const int first = static_cast<int>(surface.points.size());
    for (int index : triangle) {
      surface.points.push_back(smooth.points[index]);
      surface.points.back().normal = glm::dot(normal, outward) < 0 ? -normal : normal;
    }
    surface.triangles.push_back({first, first + 1, first + 2});
  }
  return surface;
}

Surface Upright(const Shape& shape) {
  switch (shape.kind) {
    case Shape::Kind::Box: return BoxBuilder(shape).Build();
    case Shape::Kind::Wedge: return Wedge(shape.size);
    case Shape::Kind::Plane: return Plane(shape.size);
    default: return Lathe(shape);
  }
}

}  // namespace

Surface Tessellate(const Shape& shape) {
  Shape solid = shape;
  solid.size = glm::max(shape.size, kTiny);
  Surface surface = Upright(solid);
  // A cone was built as a straight cylinder; a taper of zero draws its top to a point, whatever
  // `shape.taper` says.
  TaperAndLean(surface, solid.size.y, shape.kind == Shape::Kind::Cone ? Vec2(0) : shape.taper, shape.lean);
  DropSlivers(surface);
  return shape.smooth ? surface : Faceted(surface);
}

}  // namespace vt
