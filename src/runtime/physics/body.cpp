/*
 * Moves an object as a sphere under gravity and bounces it off solid colliders. An impulse wakes
 * it; then each unpaused frame adds gravity to the velocity, turns the object and sweeps it along
 * the step. A slow bounce on fairly level ground zeroes the velocity and ends the motion until the
 * next impulse.
 */
#include "runtime/physics/body.h"

#include "runtime/physics/physics.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr Vec3 kGravity(0, -9.81f, 0);
constexpr float kRestingSpeed = 0.4f;
constexpr float kLeastRestingNormalY = 0.7f;
constexpr float kTumbleRadiansPerMetre = 3;
/// The gap it keeps to a surface, since a sweep passes over whatever it starts in.
constexpr float kSkin = 0.002f;

}  // namespace

void Body::Describe(Schema<Body>& schema) {
  schema.Field<&Body::mass>("mass").Field<&Body::radius>("radius");
  schema.Field<&Body::bounce>("bounce").Field<&Body::friction>("friction");
  schema.Method<&Body::AddImpulse>("AddImpulse");
}

void Body::AddImpulse(Vec3 impulse) {
  _velocity += impulse / mass;
  _resting = false;
}

void Body::OnFrame() {
  if (_resting || Time::Paused()) return;
  _velocity += kGravity * Time::Delta();
  const Vec3 step = _velocity * Time::Delta();
  const LayerMask layers = LayerTable::Get().meets.at(object().layer);
  Tumble();
  if (const auto hit =
          Physics::SweepSphere(object().position(), radius, step, Length(step), layers, Triggers::Skip)) {
    // The hit point lies on the surface, so the centre is set back by the radius. What is left of
    // the step is dropped.
    object().SetPosition(hit->point + hit->normal * (radius + kSkin));
    BounceOff(hit->normal);
  } else {
    object().SetPosition(object().position() + step);
  }
}

void Body::BounceOff(Vec3 normal) {
  const Vec3 inward = normal * glm::dot(_velocity, normal);
  // At the default settings, (2, -5, 0) on level ground becomes (1.4, 2, 0).
  _velocity = (_velocity - inward) * (1 - friction) - inward * bounce;
  _resting = normal.y >= kLeastRestingNormalY && Length(_velocity) < kRestingSpeed;
  if (_resting) _velocity = Vec3(0);
}

void Body::Tumble() {
  const Vec3 spin = glm::cross(kUp, _velocity) * kTumbleRadiansPerMetre * Time::Delta();
  object().SetRotation(glm::normalize(glm::angleAxis(Length(spin), Normalized(spin)) * object().rotation()));
}

}  // namespace vt
