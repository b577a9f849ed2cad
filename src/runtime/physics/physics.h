#pragma once

#include <limits>

#include "runtime/physics/collider.h"

namespace vt {

/// Where a ray or a swept sphere met a collider.
struct RayHit {
  Object& object() const { return collider->object(); }

  Ref<Collider> collider;
  Vec3 point;  ///< On the collider's surface.
  Vec3 normal;
  float distance;
};

/// Whether a search finds triggers as well as solid colliders.
enum class Triggers { Include, Skip };

}  // namespace vt

/// Searches among the running colliders, as they are at the moment of the call. Directions need not be of
/// unit length, and a collider that holds the start of a ray or sweep is passed over.
namespace vt::Physics {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// The nearest hit.
std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float length = kUnlimited,
                              LayerMask layers = kAllLayers, Triggers triggers = Triggers::Include);

/// Every hit, nearest first.
std::vector<RayHit> CastRayThrough(Vec3 origin, Vec3 direction, float length = kUnlimited,
                                   LayerMask layers = kAllLayers);

/// The first thing that a moving sphere touches.
std::optional<RayHit> SweepSphere(Vec3 origin, float radius, Vec3 direction, float length,
                                  LayerMask layers = kAllLayers, Triggers triggers = Triggers::Include);

/// The colliders that reach into a sphere, in the order in which they were switched on.
std::vector<Ref<Collider>> Overlapping(Vec3 center, float radius, LayerMask layers = kAllLayers);

}  // namespace vt::Physics
