#include "runtime/physics/volume.h"

#include <algorithm>
#include <cmath>

namespace vt {
namespace {

constexpr float kTouchTolerance = 1e-4f;
constexpr int kMaxCastSteps = 32;
constexpr int kSegmentHalvings = 16;

Vec3 ToLocal(const Volume& volume, Vec3 point) { return (point - volume.center) * volume.axes; }

/// The way from the nearest point of the core to a local point.
Vec3 FromCore(const Volume& volume, Vec3 local) {
  return local - glm::clamp(local, -volume.halfCore, volume.halfCore);
}

bool IsSphere(const Volume& volume) { return volume.halfCore == Vec3(0); }

/// For a `round` that is a sphere or a capsule.
bool RoundOverlaps(const Volume& round, const Volume& other) {
  Vec3 nearest = ToLocal(other, round.center);
  if (!IsSphere(round)) {
    // The distance to a convex shape has a single dip along a line, so halving finds it.
    Vec3 stride = round.axes[1] * round.halfCore.y * other.axes;
    for (int i = 0; i < kSegmentHalvings; ++i) {
      stride *= 0.5f;
      nearest += glm::dot(FromCore(other, nearest), stride) > 0 ? -stride : stride;
    }
  }
  return glm::length(FromCore(other, nearest)) <= round.radius + other.radius;
}

bool BoxesOverlap(const Volume& a, const Volume& b) {
  const auto separates = [&](Vec3 axis) {
    const float reach =
        glm::dot(glm::abs(axis * a.axes), a.halfCore) + glm::dot(glm::abs(axis * b.axes), b.halfCore);
    return std::abs(glm::dot(b.center - a.center, axis)) > reach;
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(a.axes[i]) || separates(b.axes[i])) return false;
    for (int j = 0; j < 3; ++j) {
      if (separates(glm::cross(a.axes[i], b.axes[j]))) return false;
    }
  }
  return true;
}

}  // namespace

Volume Volume::Box(Vec3 center, Vec3 size, Quat rotation) {
  return {center, glm::mat3_cast(rotation), glm::abs(size) / 2.f, 0};
}

Volume Volume::Sphere(Vec3 center, float radius) { return {.center = center, .radius = radius}; }

Volume Volume::Capsule(Vec3 center, float radius, float height, Quat rotation) {
  return {center, glm::mat3_cast(rotation), {0, std::max(height / 2 - radius, 0.f), 0}, radius};
}

Extent Volume::Around() const {
  Vec3 reach(radius);
  for (int i = 0; i < 3; ++i) reach += glm::abs(axes[i]) * halfCore[i];
  return {center - reach, center + reach};
}

float Volume::InnerRadius() const { return radius + std::min({halfCore.x, halfCore.y, halfCore.z}); }

bool Volume::Overlaps(const Volume& other) const {
  if (IsSphere(other)) return RoundOverlaps(other, *this);
  if (radius > 0) return RoundOverlaps(*this, other);
  if (other.radius > 0) return RoundOverlaps(other, *this);
  return BoxesOverlap(*this, other);
}

std::optional<Volume::Touch> Volume::Cast(Vec3 origin, Vec3 direction, float length, float thickness) const {
  const Vec3 heading = direction * axes;
  Vec3 point = ToLocal(*this, origin);
  Vec3 normal(0);
  float travelled = 0;

  // Each step goes to the plane that touches the volume at its nearest point. That never overshoots a
  // convex shape, lands on a flat face at once and closes in on a round one within a few steps.
  for (int step = 0; step < kMaxCastSteps; ++step) {
    const Vec3 offset = FromCore(*this, point);
    const float distance = glm::length(offset);
    const float gap = distance - radius - thickness;
    if (step == 0 && gap <= 0) return std::nullopt;
    if (distance > kTouchTolerance || step == 0) normal = offset / distance;
    if (step > 0 && gap <= kTouchTolerance) return Touch{travelled, axes * normal};

    const float closing = -glm::dot(normal, heading);
    if (closing <= 0) return std::nullopt;
    travelled += gap / closing;
    if (travelled > length) return std::nullopt;
    point += heading * (gap / closing);
  }
  return std::nullopt;
}

}  // namespace vt
