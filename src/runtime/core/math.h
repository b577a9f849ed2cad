#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed, in metres, with y up and z forward. Angles are degrees.
namespace vt {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

inline float Clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }

/// The blend from `from` to `to`, with `t` held to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

Quat Slerp(Quat from, Quat to, float t);
/// Blends two angles along the shorter way round.
float LerpAngle(float from, float to, float t);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);
/// Runs from 0 to `length` and back as `t` grows.
float PingPong(float t, float length);

inline float Length(Vec3 vector) { return glm::length(vector); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
/// The vector without its vertical part.
inline Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }
/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

/// Applies roll (z), then pitch (x), then yaw (y). Positive pitch looks down.
Quat FromEuler(Vec3 angles);
/// Angles in 0..360.
Vec3 ToEuler(Quat rotation);
/// The rotation whose forward is `direction`, with the world's up; none for a zero direction.
Quat LookRotation(Vec3 direction);

}  // namespace vt
