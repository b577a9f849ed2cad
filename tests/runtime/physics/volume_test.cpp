/*
 * Checks overlaps and casts of boxes, spheres and capsules against contacts worked out by hand.
 * Both tests run a table of cases through one loop: the first nudges a touching pair to either
 * side of contact, the second casts from the origin along +z and compares the distance found. The
 * case's name goes into the failure message.
 */
#include "runtime/physics/volume.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

Quat Turn(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }

TEST(Volume, OverlapsAreExactToACentimetre) {
  struct Case {
    const char* name;
    Volume fixed;
    Volume moved;  ///< Just touches `fixed`,
    Vec3 away;     ///< and comes free in this direction.
  };
  const float root2 = std::sqrt(2.f);
  const Volume cube = Volume::Box({}, Vec3(2));
  const Volume post = Volume::Capsule({}, 0.5f, 4);
  // The first pair is 5 apart (3-4-5) with radii 1 + 4. The sphere at (2, 3, 3) lies (1, 2, 2)
  // from the cube's corner (1, 1, 1), which is exactly its radius of 3.
  const Case cases[] = {
      {"spheres", Volume::Sphere({}, 1), Volume::Sphere({3, 4, 0}, 4), {0.6f, 0.8f, 0}},
      {"sphere at a corner", cube, Volume::Sphere({2, 3, 3}, 3), {0.33f, 0.67f, 0.67f}},
      {"sphere on a cap", post, Volume::Sphere({0, 3, 0}, 1), {0, 1, 0}},
      {"crossed capsules", post, Volume::Capsule({0.7f, 1, 1}, 0.5f, 4, Turn(90, {0, 0, 1})), {0, 0, 1}},
      {"capsule across an edge",
       cube,
       Volume::Capsule({2.5f, 1.5f, 0}, root2, 9, Turn(45, {0, 0, 1})),
       {0.7f, 0.7f, 0}},
      {"corner to face", cube, Volume::Box({1 + root2, 0, 0}, Vec3(2), Turn(45, {0, 1, 0})), {1, 0, 0}},
      {"edge to edge",
       Volume::Box({}, Vec3(2), Turn(45, {0, 0, 1})),
       Volume::Box({2 * root2, 0, 0}, Vec3(2), Turn(45, {0, 1, 0})),
       {1, 0, 0}},
  };
  for (const auto& [name, fixed, moved, away] : cases) {
    // A centimetre towards `fixed` must overlap and a centimetre away must not. Asking from both
    // sides catches an answer that depends on the order of the pair.
    for (const float shift : {-0.01f, 0.01f}) {
      Volume other = moved;
      other.center += away * shift;
      EXPECT_EQ(fixed.Overlaps(other), shift < 0) << name;
      EXPECT_EQ(other.Overlaps(fixed), shift < 0) << name;
    }
  }
}

TEST(Volume, CastsAreExactToAMillimetre) {
  struct Case {
    const char* name;
    Volume volume;
    float thickness;
    std::optional<float> distance;
  };
  // Thickness acts as a radius: the box at x = 1.6 has its edge at 0.6, so a sphere of radius 1
  // stops sqrt(1 - 0.36) = 0.8 before the face at z = 9, at 8.2. A start inside the volume counts
  // as no touch.
  const Case cases[] = {
      {"face", Volume::Box({0.9f, 0, 10}, Vec3(2)), 0, 9},
      {"turned face", Volume::Box({0.5f, 0, 10}, Vec3(2), Turn(45, {0, 1, 0})), 0, 10.5f - std::sqrt(2.f)},
      {"far face", Volume::Box({40, 0, 900}, {500, 500, 1}), 0, 899.5f},
      {"beside a box", Volume::Box({1.01f, 0, 10}, Vec3(2)), 0, std::nullopt},
      {"sphere onto an edge", Volume::Box({1.6f, 0, 10}, Vec3(2)), 1, 8.2f},
      {"sphere off centre", Volume::Sphere({3, 0, 10}, 5), 0, 6},
      {"beside a sphere", Volume::Sphere({5.01f, 0, 10}, 5), 0, std::nullopt},
      {"capsule's cap", Volume::Capsule({0, -1.6f, 10}, 1, 4), 0, 9.2f},
      {"behind", Volume::Sphere({0, 0, -3}, 1), 0, std::nullopt},
      {"out of reach", Volume::Sphere({0, 0, 1002}, 1), 0, std::nullopt},
      {"from inside", Volume::Box({0, 0, 0.5f}, Vec3(2)), 0, std::nullopt},
  };
  for (const auto& [name, volume, thickness, distance] : cases) {
    const auto touch = volume.Cast({}, {0, 0, 1}, 1000, thickness);
    // Ends the test on a mismatch, because `distance` is dereferenced below.
    ASSERT_EQ(touch.has_value(), distance.has_value()) << name;
    if (touch) {
      EXPECT_NEAR(touch->distance, *distance, 1e-3f) << name;
    }
  }
}

}  // namespace
}  // namespace vt
