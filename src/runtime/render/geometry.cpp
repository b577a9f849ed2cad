/*
 * Merges shapes into one vertex list in the model's space, with separate indices for solid and
 * glass parts. Each added part also widens the bounds and may leave a halo or a shadow caster.
 */
#include "runtime/render/geometry.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace vt {
namespace {

constexpr float kBevelShine = 1.25f;  // Worn edges are lighter, which outlines a shape under any light.

}  // namespace

void Geometry::Add(const Shape& shape, const Finish& finish, const Mat4& place) {
  const Surface surface = Tessellate(shape);
  // The inverse transpose keeps normals at right angles to their surface when `place` scales the
  // axes unequally.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(place)));
  const auto first = static_cast<std::uint32_t>(vertices.size());
  const Vec4 traits(finish.glow > 0 ? 1 : finish.emit, finish.tint, finish.pattern, 1 / finish.tile);

  for (const Surface::Point& point : surface.points) {
    const Vec3 position(place * Vec4(point.position, 1));
    const Color color = point.top && !point.edge ? finish.top.value_or(finish.color) : finish.color;
    const Vec3 rgb = Vec3(color.r, color.g, color.b) * (point.edge ? kBevelShine : 1);
    // The first vertex sets the bounds outright; otherwise they would always include the origin
    // they start from.
    min = vertices.empty() ? position : glm::min(min, position);
    max = vertices.empty() ? position : glm::max(max, position);
    vertices.push_back({position, glm::normalize(normalMatrix * point.normal), Vec4(rgb, color.a), traits});
  }

  std::vector<std::uint32_t>& indices = finish.color.a < 1 ? glass : solid;
  for (const auto& triangle : surface.triangles) {
    std::uint32_t a = first + triangle[0], b = first + triangle[1], c = first + triangle[2];
    const Vec3 facing =
        glm::cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
    // Turns a triangle round when its winding disagrees with its normals, as after a `place` that
    // mirrors.
    if (glm::dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
  }

  patterned |= finish.pattern != 0;
  partlyTinted |= finish.tint;
  if (finish.glow > 0) AddHalo(shape, finish, place);
  if (finish.shadow != Finish::Shadow::None) {
    // The unit box is 2 wide, hence the halving: a size of 3 scales it by 1.5.
    casters.push_back({glm::scale(place, shape.size / 2.0f), finish.shadow == Finish::Shadow::Wall});
  }
}

/// The halo of a long part runs along it.
void Geometry::AddHalo(const Shape& shape, const Finish& finish, const Mat4& place) {
  // Sizes 4, 1 and 2 put the ends (4 - 2) / 2 = 1 either side of the middle along the first axis.
  // For a cube both ends coincide.
  std::array<int, 3> axes{0, 1, 2};
  std::ranges::sort(axes, std::greater(), [&](int axis) { return shape.size[axis]; });
  const Vec3 reach = Vec3(place[axes[0]]) * (shape.size[axes[0]] - shape.size[axes[1]]) / 2.0f;
  halos.push_back({Vec3(place[3]) - reach, Vec3(place[3]) + reach, finish.glow, finish.color, finish.tint});
}

}  // namespace vt
