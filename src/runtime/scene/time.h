#pragma once

#include <cstdint>

namespace vt {

/// The two clocks: game time, which the time scale slows or stops, and real time, which runs on.
class Time {
public:
  static constexpr float kPhysicsStep = 0.02f;

  /// The game time of this frame, or of this physics step while one runs.
  static float Delta() { return _delta; }
  static float RealDelta() { return _realDelta; }
  /// Seconds since the launch.
  static double Now() { return _now; }
  static double RealNow() { return _realNow; }
  static int64_t Frame() { return _frame; }

  static float Scale() { return _scale; }
  /// Counts from the next frame. Every scene starts at 1.
  static void SetScale(float scale) { _scale = scale > 0 ? scale : 0; }
  static bool Paused() { return _scale == 0; }

private:
  friend class World;

  static inline float _delta, _realDelta, _scale = 1;
  static inline double _now, _realNow;
  static inline int64_t _frame;
};

}  // namespace vt
