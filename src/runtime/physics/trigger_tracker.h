#pragma once

#include "runtime/physics/collider.h"

namespace vt {

class CollisionSpace;

/// Keeps which colliders are in which triggers, and tells both sides when that changes. It looks only at
/// the colliders that have stirred since the last step, so pairs at rest cost nothing.
class TriggerTracker {
public:
  explicit TriggerTracker(CollisionSpace& space) : _space(space) {}

  void Stir(Collider& collider);
  /// Ends the collider's contacts without a word to anyone.
  void Forget(Collider& collider);
  /// Gives all exits, then all entries: a sweep's in the order of its way, the others oldest first.
  void Step();

private:
  struct Change {
    Ref<Collider> mover, other;
    uint64_t moverSerial, otherSerial;
    bool entry;
    float progress;  ///< How much of its way the mover had behind it; below 1 only in a sweep.
    Vec3 wayLeft;
  };

  static bool CanMeet(const Collider& a, const Collider& b);
  static bool Touching(const Collider& a, const Collider& b);

  void Examine(Collider& mover);
  void Sweep(Collider& mover, Vec3 from, LayerMask layers);
  void Note(Collider& mover, Collider& other, bool entry, float progress = 1, Vec3 wayLeft = Vec3(0));
  void Announce(const Change& change);

  CollisionSpace& _space;
  std::vector<Ref<Collider>> _stirred;
  std::vector<Change> _changes;
};

}  // namespace vt
