/*
 * Works out which collider pairs began or ceased to overlap since the last step, at least one side
 * being a trigger, and tells the components on both objects. Stir queues a collider once; Step
 * examines the queued ones, gathers the differences as changes, sorts them and only then announces
 * them. Notices may move or switch off colliders, so each change is checked again just before it
 * is told. Each contact stands in the touching lists of both colliders, and these must stay in
 * agreement.
 */
#include "runtime/physics/trigger_tracker.h"

#include <algorithm>

#include "runtime/physics/collision_space.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scheduler.h"

namespace vt {
namespace {

template <class List>
bool Holds(const List& list, const Collider& collider) {
  return std::find(list.begin(), list.end(), &collider) != list.end();
}

void Tell(Collider& listener, Collider& about, bool entry) {
  if (!listener.object().activeInScene()) return;
  for (Component& component : listener.object().components()) {
    component.Guard([&] { entry ? component.OnTriggerEnter(about) : component.OnTriggerExit(about); });
  }
}

}  // namespace

void TriggerTracker::Stir(Collider& collider) {
  if (!std::exchange(collider._presence.stirred, true)) _stirred.push_back(collider);
}

void TriggerTracker::Forget(Collider& collider) {
  // Contacts are mutual, so this collider's own list names each list that holds it.
  for (Collider* other : collider._presence.touching) std::erase(other->_presence.touching, &collider);
}

void TriggerTracker::Step() {
  // The queue is emptied first, so a collider stirred by a notice below waits for the next step.
  for (const Ref<Collider> collider : std::exchange(_stirred, {})) {
    if (collider && std::exchange(collider->_presence.stirred, false)) Examine(*collider);
  }
  std::vector changes = std::exchange(_changes, {});
  // False sorts before true, so exits lead. A pair found both at the end of the way (progress 1)
  // and by the sweep (say 0.4) is told at 0.4, and Announce drops the later one as already
  // touching.
  std::ranges::sort(changes, {}, [](const Change& change) {
    return std::tuple(change.entry, change.progress, change.moverSerial, change.otherSerial);
  });
  for (const Change& change : changes) Announce(change);
}

bool TriggerTracker::CanMeet(const Collider& a, const Collider& b) {
  // One trigger is enough, and either side's ignore list rules the pair out.
  return (a.trigger() || b.trigger()) && &a.object() != &b.object() && !Holds(a._ignored, b) &&
         !Holds(b._ignored, a);
}

bool TriggerTracker::Touching(const Collider& a, const Collider& b) {
  // Both lists give the same answer, so the shorter one is searched.
  const bool aHasFewer = a._presence.touching.size() < b._presence.touching.size();
  return aHasFewer ? Holds(a._presence.touching, b) : Holds(b._presence.touching, a);
}

void TriggerTracker::Examine(Collider& mover) {
  Collider::Presence& presence = mover._presence;
  const LayerTable& table = LayerTable::Get();
  const LayerMask layers = table.meets[presence.leaf.layer];

  const auto& overlapping = _space.Overlapping(presence.volume, layers);
  for (Collider* other : overlapping) {
    if (!Touching(mover, *other) && CanMeet(mover, *other)) Note(mover, *other, true);
  }
  const auto serial = [](const Collider* collider) { return collider->_presence.serial; };
  for (Collider* other : presence.touching) {
    // The binary search needs the overlapping colliders in ascending order of serial.
    const bool stays = std::ranges::binary_search(overlapping, serial(other), {}, serial);
    if (!stays || !CanMeet(mover, *other)) Note(mover, *other, false);
  }

  // With no earlier centre there is no way to sweep, as on a first look.
  const std::optional<Vec3> from = std::exchange(presence.lastCenter, presence.volume.center);
  if (from && (table.swept & MaskOf(presence.leaf.layer))) Sweep(mover, *from, layers);
}

void TriggerTracker::Sweep(Collider& mover, Vec3 from, LayerMask layers) {
  const Volume& volume = mover._presence.volume;
  const Vec3 way = volume.center - from;
  const auto meet = [&](Collider& other, float progress) {
    // With a way of 10 and a hit at 4, progress is 0.4 and the way left is 6.
    if (!Touching(mover, other) && CanMeet(mover, other))
      Note(mover, other, true, progress, way * (1 - progress));
  };
  // Volume::Cast gives no touch when it starts inside, so what already overlaps at the start is
  // met here, at progress 0.
  for (Collider* other : _space.Overlapping(Volume::Sphere(from, volume.InnerRadius()), layers))
    meet(*other, 0);
  for (const RayHit& hit : _space.Cast(from, way, Length(way), volume.InnerRadius(), layers)) {
    meet(*hit.collider, hit.distance / Length(way));
  }
}

void TriggerTracker::Note(Collider& mover, Collider& other, bool entry, float progress, Vec3 wayLeft) {
  _changes.push_back(
      {mover, other, mover._presence.serial, other._presence.serial, entry, progress, wayLeft});
}

void TriggerTracker::Announce(const Change& change) {
  Scheduler::Get().StartPending();
  // An earlier notice may have switched either off, and two that both moved were noted twice.
  if (!change.mover || !change.other) return;
  Collider& mover = *change.mover;
  Collider& other = *change.other;
  // A serial that differs from the noted one makes the change stale.
  if (mover._presence.serial != change.moverSerial || other._presence.serial != change.otherSerial) return;
  if (Touching(mover, other) == change.entry) return;

  // Both lists are brought up to date before anyone is told.
  if (change.entry) {
    mover._presence.touching.push_back(&other);
    other._presence.touching.push_back(&mover);
  } else {
    std::erase(mover._presence.touching, &other);
    std::erase(other._presence.touching, &mover);
  }

  // A shot hears of a hit at the place of the hit, so that it bursts in front of a wall and not behind it.
  Object& object = mover.object();
  const bool swept = change.wayLeft != Vec3(0);
  const Vec3 end = object.localPosition();
  if (swept) object.SetPosition(object.position() - change.wayLeft);
  const Vec3 contact = object.localPosition();

  Tell(mover, other, change.entry);
  Tell(other, mover, change.entry);

  if (swept && mover.running()) {
    // The mover goes on to its end only if no listener has moved it meanwhile; otherwise the
    // listener's position stands.
    if (object.localPosition() == contact) object.SetLocalPosition(end);
    if (mover._presence.serial == change.moverSerial) Stir(mover);  // It may be out on the far side already.
  }
}

}  // namespace vt
