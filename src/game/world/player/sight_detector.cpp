/*
 * Keeps the colliders that have entered a trigger and decides at intervals which of them is in
 * sight. Trigger events fill and thin the list; OnFrame counts down the delay, and Check drops
 * stale entries, sorts the rest by distance and casts rays until one is seen. Derived classes
 * supply the list, the looker and the two reactions.
 */
#include "game/world/player/sight_detector.h"

#include <algorithm>

#include "runtime/physics/physics.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr float kSightRange = 10;

}  // namespace

void SightDetectorBase::Describe(Schema<SightDetectorBase>& schema) {
  schema.Field<&SightDetectorBase::delayTimer>("delayTimer")
      .Field<&SightDetectorBase::detectHeight>("detectHeight");
}

// Objects are compared, not colliders, so one with several colliders is listed once.
void SightDetectorBase::OnTriggerEnter(Collider& other) {
  std::vector<Ref<Collider>>& nearby = Nearby();
  const auto same = [&](Ref<Collider> entry) { return entry && &entry->object() == &other.object(); };
  if (std::ranges::none_of(nearby, same)) nearby.push_back(other);
}

void SightDetectorBase::OnTriggerExit(Collider& other) { Forget(other.object()); }

void SightDetectorBase::Forget(const Object& other) {
  std::vector<Ref<Collider>>& nearby = Nearby();
  std::erase_if(nearby, [&](Ref<Collider> entry) { return !entry || &entry->object() == &other; });
  // Reported at once, because OnFrame makes no more checks when the list is empty.
  if (nearby.empty()) OnNothingInSight();
}

void SightDetectorBase::OnDisable() {
  // A hidden trigger is told of no exits, and of everyone in range again when it is shown.
  if (!object().activeInScene()) Nearby().clear();
}

void SightDetectorBase::OnFrame() {
  if (Nearby().empty()) return;
  // The frame that uses up the delay does not check yet: with 0.2 seconds and frames of 0.1, two
  // frames count down and the third checks.
  if (_checkDelayTimer > 0)
    _checkDelayTimer -= Time::Delta();
  else
    Check();
}

void SightDetectorBase::Check() {
  _checkDelayTimer = delayTimer;
  std::vector<Ref<Collider>>& nearby = Nearby();
  std::erase_if(nearby, [](Ref<Collider> entry) { return !entry || !entry->running(); });
  std::ranges::stable_sort(nearby, {}, [here = object().position()](Ref<Collider> entry) {
    return Distance(here, entry->object().position());
  });

  const auto seen = std::ranges::find_if(nearby, [&](Ref<Collider> entry) { return Sees(entry->object()); });
  if (seen != nearby.end())
    OnSighted((*seen)->object());
  else
    OnNothingInSight();
}

bool SightDetectorBase::Sees(const Object& other) const {
  const Vec3 feet = Looker().position();
  // Only the start is raised, while the direction runs from feet to feet. On level ground the ray
  // therefore stays at eye height all the way.
  const auto hit = Physics::CastRay(feet + kUp * detectHeight, other.position() - feet, kSightRange, _mask);
  return hit && hit->collider->HasTag(_tag);
}

}  // namespace vt
