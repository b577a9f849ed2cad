#pragma once

#include <optional>

#include "runtime/core/math.h"

namespace vt {

/// An axis-aligned box.
struct Extent {
  Vec3 min{0};
  Vec3 max{0};

  Extent Grown(float margin) const { return {min - margin, max + margin}; }
  Extent Joined(const Extent& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  bool Meets(const Extent& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
  }
};

/// A box, a sphere or a capsule in the world, held alike: all points within `radius` of a core box.
/// A sphere's core is a point and a capsule's a piece of its y axis; a box has no radius.
struct Volume {
  /// Where something that travels along a line first touches the volume.
  struct Touch {
    float distance;
    Vec3 normal;
  };

  static Volume Box(Vec3 center, Vec3 size, Quat rotation = kNoRotation);
  static Volume Sphere(Vec3 center, float radius);
  static Volume Capsule(Vec3 center, float radius, float height, Quat rotation = kNoRotation);

  Extent Around() const;
  /// The radius of the largest sphere that fits inside.
  float InnerRadius() const;
  bool Overlaps(const Volume& other) const;
  /// Sends a sphere (a point, with no thickness) along a unit direction. One that starts inside never
  /// touches.
  std::optional<Touch> Cast(Vec3 origin, Vec3 direction, float length, float thickness = 0) const;

  bool operator==(const Volume&) const = default;

  Vec3 center{0};
  glm::mat3 axes{1};
  Vec3 halfCore{0};
  float radius = 0;
};

}  // namespace vt
