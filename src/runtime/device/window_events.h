#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/core/math.h"

namespace vt {

/// Turns the desktop's events into `Input`.
class WindowEvents {
public:
  /// The window's size is given in the desktop's points and in pixels. Returns whether any event came.
  bool Poll(Vec2 points, Vec2 pixels);

private:
  /// The lowest number that was free when the finger came down.
  int FingerNumber(int64_t id);

  std::vector<std::optional<int64_t>> _fingers;
};

}  // namespace vt
