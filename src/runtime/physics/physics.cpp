/*
 * Passes each search to the collision space and hands back results of its own, which outlast the
 * space's shared lists. A ray is a sweep of a sphere with radius zero.
 */
#include "runtime/physics/physics.h"

#include "runtime/physics/collision_space.h"

namespace vt::Physics {

std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float length, LayerMask layers,
                              Triggers triggers) {
  return SweepSphere(origin, 0, direction, length, layers, triggers);
}

std::vector<RayHit> CastRayThrough(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
  return CollisionSpace::Get().Cast(origin, direction, length, 0, layers);
}

std::optional<RayHit> SweepSphere(Vec3 origin, float radius, Vec3 direction, float length, LayerMask layers,
                                  Triggers triggers) {
  // Hits come nearest first, so the first that qualifies is the answer. A skipped trigger does not
  // hide the solid behind it.
  for (const RayHit& hit : CollisionSpace::Get().Cast(origin, direction, length, radius, layers)) {
    if (triggers == Triggers::Include || !hit.collider->trigger()) return hit;
  }
  return std::nullopt;
}

std::vector<Ref<Collider>> Overlapping(Vec3 center, float radius, LayerMask layers) {
  const auto& found = CollisionSpace::Get().Overlapping(Volume::Sphere(center, radius), layers);
  return {found.begin(), found.end()};
}

}  // namespace vt::Physics
