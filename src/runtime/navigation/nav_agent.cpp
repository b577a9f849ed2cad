/*
 * Ties a scene object to its walker in the crowd. Each frame NavSpace calls Prepare, which carries
 * settings and teleports over to the walker, then moves the crowd, then calls ShowPosition and
 * FaceTravel to bring the result back to the object. The member exists from OnEnable to OnDisable,
 * and without it the commands do nothing.
 */
#include "runtime/navigation/nav_agent.h"

#include <algorithm>

#include "runtime/navigation/nav_space.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

/// Slower than this it is only shuffling, and keeps its facing.
constexpr float kLeastTurningSpeed = 0.3f;

}  // namespace

void NavAgent::Describe(Schema<NavAgent>& schema) {
  schema.Field<&NavAgent::speed>("speed").Field<&NavAgent::acceleration>("acceleration");
  schema.Field<&NavAgent::turnSpeed>("turnSpeed").Field<&NavAgent::radius>("radius");
  schema.Field<&NavAgent::yields>("yields");
  schema.Method<&NavAgent::SetDestination>("SetDestination").Method<&NavAgent::ResetPath>("ResetPath");
}

// Defined here because the header only declares CrowdMember, and unique_ptr needs the whole type
// to destroy it.
NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

void NavAgent::SetDestination(Vec3 destination) {
  if (_member) _member->walker.SetGoal(destination);
}

void NavAgent::ResetPath() {
  if (!_member) return;
  _member->walker.SetGoal(std::nullopt);
  _member->velocity = Vec3(0);
}

bool NavAgent::HasDestination() const { return _member && _member->walker.HasGoal(); }

void NavAgent::SetStopped(bool stopped) {
  if (_member) _stopped = stopped;
}

void NavAgent::Move(Vec3 offset) {
  if (!_member) return;
  NavSpace::Get().CatchUp();
  if (!Prepare()) return;
  if (offset != Vec3(0)) _member->walker.Slide(offset);
  ShowPosition();
}

Vec3 NavAgent::velocity() const { return _member ? _member->velocity : Vec3(0); }

void NavAgent::OnEnable() {
  _member = NavSpace::Get().Add(*this);
  _shownPosition.reset();
}

void NavAgent::OnDisable() {
  NavSpace::Get().Remove(*this);
  _member.reset();
  _stopped = false;
}

CrowdMember* NavAgent::Prepare() {
  Walker& walker = _member->walker;
  if (object().position() != _shownPosition) {
    _shownPosition = object().position();
    // Forgotten so that ShowPosition puts the object on the ground even if the walker lands on the
    // same point as before.
    _shownFooting.reset();
    _member->velocity = Vec3(0);
    walker.Place(*_shownPosition);
  }
  _member->speed = _stopped ? 0 : speed;
  _member->acceleration = acceleration;
  _member->radius = radius;
  _member->yields = yields;
  return walker.IsPlaced() ? _member.get() : nullptr;
}

void NavAgent::ShowPosition() {
  const Vec3 footing = _member->walker.Position();
  if (std::exchange(_shownFooting, footing) == footing) return;
  object().SetPosition(NavSpace::Grounded(footing));
  // Read back from the object, since Prepare compares exactly and would take a rounding difference
  // for a teleport.
  _shownPosition = object().position();
}

void NavAgent::FaceTravel() {
  if (turnSpeed <= 0 || Length(_member->velocity) < kLeastTurningSpeed) return;
  const float yaw = object().euler().y;
  // Yaw 0 faces +z and 90 faces +x. With a turnSpeed of 540 and 60 frames a second, it turns by at
  // most 9 degrees a frame.
  const float wanted = glm::degrees(std::atan2(_member->velocity.x, _member->velocity.z));
  const float most = turnSpeed * Time::Delta();
  object().SetEuler({0, yaw + std::clamp(DeltaAngle(yaw, wanted), -most, most), 0});
}

}  // namespace vt
