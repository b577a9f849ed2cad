/*
 * Implements the angle, movement and rotation helpers. Wrap underlies DeltaAngle and PingPong, and
 * kShortest decides when a vector has no usable direction.
 */
#include "runtime/core/math.h"

#include <cmath>

namespace vt {
namespace {

constexpr float kShortest = 1e-5f;

// Rounding down also brings negatives into range: -90 with length 360 gives 270.
float Wrap(float value, float length) { return value - std::floor(value / length) * length; }

}  // namespace

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

// From 350 to 10, -160 wraps to 200, and the result is 20. An exact half turn gives -180.
float DeltaAngle(float from, float to) { return Wrap(to - from + 180, 360) - 180; }

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowards(float from, float to, float step) {
  // A step that would reach or pass the target lands on it, so repeated calls do not swing around
  // it.
  return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
  return Distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}

// With length 2, a t of 3 gives 2 - |3 - 2| = 1, already on the way back.
float PingPong(float t, float length) { return length - std::abs(Wrap(t, 2 * length) - length); }

Vec3 Normalized(Vec3 vector) {
  const float length = Length(vector);
  return length > kShortest ? vector / length : Vec3(0);
}

Quat FromEuler(Vec3 angles) {
  const Vec3 turn = glm::radians(angles);
  return glm::angleAxis(turn.y, kUp) * glm::angleAxis(turn.x, kRight) * glm::angleAxis(turn.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const glm::dvec3 forward = axes[2];
  const double level = std::hypot(forward.x, forward.z);

  // Positive pitch looks down, hence the minus. The level part is never negative, which keeps
  // pitch within a quarter turn either way.
  glm::dvec3 turn{std::atan2(-forward.y, level), 0, 0};
  if (level > kShortest) {
    turn.y = std::atan2(forward.x, forward.z);
    turn.z = std::atan2(axes[0].y, axes[1].y);
  } else {
    // Looking straight up or down, yaw and roll are the same turn: call it all yaw.
    turn.y = std::atan2(-axes[0].z, axes[0].x);
  }

  // Rounding away the noise of the conversion gives back 90 for 90, and 0 rather than 359.99999.
  constexpr double kPrecision = 1e4;
  const glm::dvec3 angles = glm::round(glm::degrees(turn) * kPrecision) / kPrecision;
  return glm::mod(angles, 360.0) + 0.0;
}

Quat LookRotation(Vec3 direction) {
  if (Length(direction) <= kShortest) return kNoRotation;
  return glm::angleAxis(std::atan2(direction.x, direction.z), kUp) *
         glm::angleAxis(std::atan2(-direction.y, Length(Flat(direction))), kRight);
}

}  // namespace vt
