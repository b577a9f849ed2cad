/*
 * Converts between world, view and pixel space for a left-handed view along +z. The constructor
 * derives the matrix and the culling planes once; the conversions share `HalfExtent`, so pixels
 * and world points agree for both kinds of lens.
 */
#include "runtime/render/viewpoint.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace vt {

// Pixels are raised to at least 1 so that no later division by them meets zero.
Viewpoint::Viewpoint(Vec3 position, Quat rotation, const Lens& lens, Vec2 pixels)
    : _position(position), _axes(glm::mat3_cast(rotation)), _lens(lens), _pixels(glm::max(pixels, 1.0f)) {
  const Vec2 half = HalfExtent(lens.nearClip);
  const Mat4 projection =
      lens.orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, lens.nearClip, lens.farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, lens.nearClip, lens.farClip);
  // The axes are orthonormal, so their transpose undoes the rotation.
  _worldToClip = projection * glm::translate(Mat4(glm::transpose(_axes)), -position);

  const Mat4 rows = glm::transpose(_worldToClip);
  for (int i = 0; i < 6; ++i) {
    // A point is inside where -w <= x <= w, and likewise for y and z; each plane is one such
    // bound. Dividing by the normal's length makes the distances in `Sees` metres.
    const Vec4 plane = rows[3] + rows[i / 2] * (i % 2 ? 1.0f : -1.0f);
    _planes[i] = plane / glm::length(Vec3(plane));
  }
}

Vec2 Viewpoint::HalfExtent(float depth) const {
  // The floor keeps a point level with the viewpoint from dividing by zero. With a `halfHeight` of
  // 0.5, depth 10 gives a half height of 5.
  const float scale = _lens.orthographic ? 1 : std::max(std::abs(depth), 1e-4f);
  return Vec2(_pixels.x / _pixels.y, 1) * _lens.halfHeight * scale;
}

Vec3 Viewpoint::Towards(Vec3 point) const {
  // Orthographic sight lines are parallel; at the viewpoint itself there is no direction to
  // normalise.
  return _lens.orthographic || point == _position ? Forward() : glm::normalize(point - _position);
}

Vec3 Viewpoint::ToScreen(Vec3 point) const {
  // A vector times a matrix multiplies by its transpose, which takes the offset into view axes.
  const Vec3 local = (point - _position) * _axes;
  return {(Vec2(local) / HalfExtent(local.z) + 1.0f) * _pixels / 2.0f, local.z};
}

Vec3 Viewpoint::ToWorld(Vec2 pixel, float depth) const {
  return _position + _axes * Vec3((pixel / _pixels * 2.0f - 1.0f) * HalfExtent(depth), depth);
}

bool Viewpoint::Sees(Vec3 center, float radius) const {
  return std::ranges::all_of(_planes,
                             [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

Area Viewpoint::Footprint(float lowest) const {
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i)
    corners[i] = ToWorld(Vec2(i & 1, i >> 1 & 1) * _pixels, i & 4 ? _lens.farClip : _lens.nearClip);

  // Starting from the viewpoint's own x and z keeps them in the area even when no corner is high
  // enough.
  Area area{{_position.x, _position.z}, {_position.x, _position.z}};
  for (int i = 0; i < 8; ++i) {
    for (int edge : {1, 2, 4}) {
      // Each edge of the view volume is walked from both ends, as far as it stays above the height.
      const Vec3 from = corners[i];
      // Corner numbers hold one bit per axis, so flipping a bit gives the neighbour along an edge.
      Vec3 to = corners[i ^ edge];
      if (from.y < lowest) continue;
      // From height 10 to -10 with `lowest` at 0, the edge is cut at 10 / 20, halfway.
      if (to.y < lowest) to = glm::mix(from, to, (from.y - lowest) / (from.y - to.y));
      area = area.Union({{from.x, from.z}, {from.x, from.z}}).Union({{to.x, to.z}, {to.x, to.z}});
    }
  }
  return area;
}

}  // namespace vt
