#pragma once

#include "runtime/physics/physics.h"
#include "runtime/physics/trigger_tracker.h"
#include "runtime/scene/system.h"

namespace vt {

/// Holds the running colliders. A change is only noted; it is worked in when somebody next looks.
class CollisionSpace : public SystemOf<CollisionSpace> {
public:
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void NoteChange(Collider& collider);

  /// The results of these searches last until the next one of the same kind. Nearest first.
  const std::vector<RayHit>& Cast(Vec3 origin, Vec3 direction, float length, float thickness,
                                  LayerMask layers);
  /// Oldest first.
  const std::vector<Collider*>& Overlapping(const Volume& volume, LayerMask layers);
  std::vector<Volume> SolidsNear(const Extent& extent, LayerMask layers);

  /// Begins to record the places where solid colliders on these layers come, go or move.
  void WatchSolids(LayerMask layers) { _watched = layers; }
  std::vector<Extent> TakeChangedPlaces();

  void Run(Phase phase) override;

private:
  void CatchUp();
  void RecordPlace(const Collider::Presence& presence);

  Broadphase _broadphase;
  TriggerTracker _triggers{*this};
  uint64_t _lastSerial = 0;
  std::vector<Ref<Collider>> _stale;
  std::vector<RayHit> _hits;
  std::vector<Collider*> _overlapping;
  LayerMask _watched = 0;
  std::vector<Extent> _changedPlaces;
};

}  // namespace vt
