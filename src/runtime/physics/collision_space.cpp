/*
 * Keeps the running colliders searchable and feeds their changes to the triggers and to whoever
 * watches solids. Changes gather in a list of stale colliders, and every search, physics step or
 * collection of changed places first works that list in. Searches take candidates from the
 * broadphase, test them against the stored volumes and sort what remains, so the order does not
 * depend on the trees.
 */
#include "runtime/physics/collision_space.h"

#include <algorithm>

#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr float kLongestRay = 10000;

}  // namespace

void CollisionSpace::Add(Collider& collider) {
  collider._presence.serial = ++_lastSerial;
  NoteChange(collider);
}

void CollisionSpace::Remove(Collider& collider) {
  // The presence is wiped last, because its volume and leaf are still needed here. A collider that
  // was never caught up is not yet marked solid, so it leaves no changed place.
  RecordPlace(collider._presence);
  _triggers.Forget(collider);
  _broadphase.Remove(collider._presence.leaf);
  collider._presence = {};
}

void CollisionSpace::NoteChange(Collider& collider) {
  if (!std::exchange(collider._presence.stale, true)) _stale.push_back(collider);
}

void CollisionSpace::CatchUp() {
  for (const Ref<Collider> collider : _stale) {
    // A collider switched off and on again before a catch-up is listed twice. The first entry
    // clears the flag and the second is skipped, as are colliders that are gone or switched off.
    if (!collider || !std::exchange(collider->_presence.stale, false)) continue;
    Collider::Presence& presence = collider->_presence;
    const int layer = collider->object().layer;
    if (layer < 0 || layer >= kLayerCount) {
      Log::Error("{}: there is no layer {}", collider->object().FullPath(), layer);
      continue;
    }
    const Volume volume = collider->InWorld();
    const bool solid = !collider->trigger();
    if (presence.leaf.node && presence.leaf.layer == layer && presence.volume == volume &&
        presence.solid == solid)
      continue;

    // Recorded before and after the update, so that both the place left and the place reached are
    // reported.
    RecordPlace(presence);
    presence.volume = volume;
    presence.solid = solid;
    _broadphase.Place(presence.leaf, *collider, layer, volume.Around());
    RecordPlace(presence);
    _triggers.Stir(*collider);
  }
  _stale.clear();
}

const std::vector<RayHit>& CollisionSpace::Cast(Vec3 origin, Vec3 direction, float length, float thickness,
                                                LayerMask layers) {
  CatchUp();
  _hits.clear();
  direction = Normalized(direction);
  if (direction == Vec3(0)) return _hits;
  // An infinite length times a zero component of the direction would be no number.
  length = std::min(length, kLongestRay);

  for (Collider* collider : _broadphase.Along(origin, direction, length, thickness, layers)) {
    if (const auto touch = collider->_presence.volume.Cast(origin, direction, length, thickness)) {
      // The distance is that of the sphere's centre. A sphere of radius 0.5 dropped from y = 3
      // onto a floor at 0 travels 2.5, and stepping back 0.5 along the normal gives y = 0.
      const Vec3 point = origin + direction * touch->distance - touch->normal * thickness;
      _hits.push_back({collider, point, touch->normal, touch->distance});
    }
  }
  // Hits at equal distance go by age, the collider switched on first leading.
  std::ranges::sort(
      _hits, {}, [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->_presence.serial); });
  return _hits;
}

const std::vector<Collider*>& CollisionSpace::Overlapping(const Volume& volume, LayerMask layers) {
  CatchUp();
  _overlapping.clear();
  for (Collider* collider : _broadphase.Within(volume.Around(), layers)) {
    if (volume.Overlaps(collider->_presence.volume)) _overlapping.push_back(collider);
  }
  std::ranges::sort(_overlapping, {}, [](const Collider* collider) { return collider->_presence.serial; });
  return _overlapping;
}

std::vector<Volume> CollisionSpace::SolidsNear(const Extent& extent, LayerMask layers) {
  std::vector<Volume> solids;
  const Volume region = Volume::Box((extent.min + extent.max) / 2.f, extent.max - extent.min);
  // This refills the list that Overlapping returns, so an earlier result of it ends here.
  for (const Collider* collider : Overlapping(region, layers)) {
    if (collider->_presence.solid) solids.push_back(collider->_presence.volume);
  }
  return solids;
}

void CollisionSpace::RecordPlace(const Collider::Presence& presence) {
  if (presence.solid && (_watched & MaskOf(presence.leaf.layer)))
    _changedPlaces.push_back(presence.volume.Around());
}

std::vector<Extent> CollisionSpace::TakeChangedPlaces() {
  // Catching up first includes changes that are only noted so far; the exchange then empties the
  // list, so each record is handed out once.
  CatchUp();
  return std::exchange(_changedPlaces, {});
}

void CollisionSpace::Run(Phase phase) {
  if (phase != Phase::PhysicsStep) return;
  CatchUp();
  _triggers.Step();
}

}  // namespace vt
