#pragma once

#include "runtime/core/math.h"

// Steering the hero with W, A, S and D.
namespace vt {

/// Holds the keys that take the hero most nearly that way; zero lets go of them all.
/// When he is `blocked`, the next best keys slide him off the corner that the best ones press him into.
void SteerHero(Vec3 way, bool blocked = false);

/// The way over the floor from the hero to a place, as things stand now.
struct Route {
  static Route To(Vec3 place);

  Vec3 heading{0};  ///< Towards the next corner.
  float length = 0;
  float gap = 0;  ///< From where it ends to the place.
};

}  // namespace vt
