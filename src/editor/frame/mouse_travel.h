#pragma once

#include "runtime/input/input.h"

namespace vt {

/// The cameras' speeds are given for a unit of ten pixels, or of ten notches of the wheel.
inline constexpr float kTravelUnit = 10;

inline Vec2 MouseTravel() { return Input::MouseDelta() / kTravelUnit; }
inline float WheelTravel() { return Input::Wheel() / kTravelUnit; }

}  // namespace vt
