#pragma once

#include "runtime/core/math.h"

namespace vt {

/// An upright rectangle; y points up.
struct Area {
  Vec2 min{0};
  Vec2 max{0};

  static Area Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  /// The point at a fraction of the way from `min` to `max`.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Area Grown(float by) const { return {min - by, max + by}; }
  Area Intersection(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Area Union(const Area& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

  bool operator==(const Area&) const = default;
};

}  // namespace vt
