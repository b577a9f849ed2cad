#pragma once

#include <string_view>
#include <vector>

#include "runtime/core/math.h"

namespace vt {

/// How a value travels to a key from the one before it.
enum class Ease {
  Linear,
  Smooth,  ///< Slow at both ends.
  In,      ///< Slow at the start.
  Out,     ///< Slow at the end.
  Back,    ///< Overshoots and settles.
  Step,    ///< Jumps on reaching the key.
  Spline,  ///< Flows through the keys without stopping.
};

/// Up to four numbers that change over time.
class Curve {
public:
  struct Key {
    float time = 0;
    Ease ease = Ease::Linear;
    Vec4 value{0};
    Vec4 slope{0};
  };

  Curve() = default;
  /// `closed` says that the last key runs on into the first, so that a spline has no kink there.
  Curve(std::vector<Key> keys, bool closed);

  /// Outside its keys it holds the nearest one.
  Vec4 At(float time) const;
  /// The index of the last key that has been reached, or -1.
  int KeyAt(float time) const;
  float end() const { return _keys.back().time; }

  void Scale(Vec4 factors);

private:
  std::vector<Key> _keys;
};

}  // namespace vt
