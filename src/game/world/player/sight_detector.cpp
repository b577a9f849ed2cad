#include "game/world/player/sight_detector.h"

#include <algorithm>

#include "runtime/physics/physics.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr float kSightRange = 10;

}  // namespace

void SightDetector::Describe(Schema<SightDetector>& schema) {
  schema.Field<&SightDetector::delayTimer>("delayTimer").Field<&SightDetector::detectHeight>("detectHeight");
}

void SightDetector::OnTriggerEnter(Collider& other) {
  const auto same = [&](Ref<Collider> entry) { return entry && &entry->object() == &other.object(); };
  if (std::ranges::none_of(_nearby, same)) _nearby.push_back(other);
}

void SightDetector::OnTriggerExit(Collider& other) { Forget(other.object()); }

void SightDetector::Forget(const Object& other) {
  std::erase_if(_nearby, [&](Ref<Collider> entry) { return !entry || &entry->object() == &other; });
  if (_nearby.empty()) OnNothingInSight();
}

void SightDetector::OnDisable() {
  // A hidden trigger is told of no exits, and of everyone in range again when it is shown.
  if (!object().activeInScene()) _nearby.clear();
}

void SightDetector::OnFrame() {
  if (_nearby.empty()) return;
  if (_checkDelayTimer > 0)
    _checkDelayTimer -= Time::Delta();
  else
    Check();
}

void SightDetector::Check() {
  _checkDelayTimer = delayTimer;
  std::erase_if(_nearby, [](Ref<Collider> entry) { return !entry || !entry->running(); });
  std::ranges::stable_sort(_nearby, {}, [here = object().position()](Ref<Collider> entry) {
    return Distance(here, entry->object().position());
  });

  const auto seen = std::ranges::find_if(_nearby, [&](Ref<Collider> entry) { return Sees(entry->object()); });
  if (seen != _nearby.end())
    OnSighted((*seen)->object());
  else
    OnNothingInSight();
}

bool SightDetector::Sees(const Object& other) const {
  const Vec3 feet = Looker().position();
  const auto hit = Physics::CastRay(feet + kUp * detectHeight, other.position() - feet, kSightRange, _mask);
  return hit && hit->collider->HasTag(_tag);
}

}  // namespace vt
