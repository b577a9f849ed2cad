/*
 * Turns a direction in the world into held movement keys, and a navigation path into such a
 * direction. RunErrand asks Route::To afresh on each poll and passes the heading on to SteerHero.
 * That sets all four keys on each call, so none lingers from the call before.
 */
#include "driver/hero_legs.h"

#include <algorithm>
#include <array>

#include "game/world/player/player_movement_controller.h"
#include "runtime/input/input.h"
#include "runtime/navigation/navigation.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

/// Keys give only eight directions, so he would catch on a corner that he aimed at exactly.
constexpr float kCornerBerth = 0.3f;

constexpr Vec2 kKeyDirections[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};

}  // namespace

void SteerHero(Vec3 way, bool blocked) {
  Vec2 axes(0);
  if (const auto legs = PlayerMovementController::Instance(); legs && way != Vec3(0)) {
    auto choices = std::to_array(kKeyDirections);
    // Ranks the eight key pairs by how well their world direction, as the hero's axes stand now,
    // agrees with `way`.
    std::ranges::stable_sort(choices, std::greater{}, [&](Vec2 keys) {
      return glm::dot(way, Normalized(Flat(legs->rightDirection * keys.x + legs->forwardDirection * keys.y)));
    });
    axes = choices[blocked ? 1 : 0];
  }
  Input::Get().SetKey(Key::W, axes.y > 0);
  Input::Get().SetKey(Key::S, axes.y < 0);
  Input::Get().SetKey(Key::D, axes.x > 0);
  Input::Get().SetKey(Key::A, axes.x < 0);
}

Route Route::To(Vec3 place) {
  const Vec3 here = PlayerMovementController::Instance()->object().position();
  const NavPath path = Navigation::FindPath(here, place);
  Route route{.length = path.Length(),
              .gap = Length(Flat(place - (path.corners.empty() ? here : path.corners.back())))};
  if (path.corners.size() < 2) return route;

  Vec3 aim = path.corners[1];
  if (path.corners.size() > 2) {
    // The two unit vectors point from the neighbouring corners to this one, so their sum points
    // out of the bend. From (0,0) by (4,0) to (4,4) it is (1,-1), which moves the aim to about
    // (4.21,-0.21).
    const Vec3 outwards = Normalized(Flat(aim - here)) + Normalized(Flat(aim - path.corners[2]));
    aim += Normalized(outwards) * kCornerBerth;
  }
  route.heading = Normalized(Flat(aim - here));
  return route;
}

}  // namespace vt
