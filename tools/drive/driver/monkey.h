#pragma once

#include <vector>

#include "driver/session.h"
#include "runtime/input/input.h"

namespace vt {

/// A player without a plan. It fails when the hero is locked, or the game paused, and nothing ends that.
class Monkey {
public:
  explicit Monkey(Session& session) : _session(session), _dice(session.random) {}

  /// Prints how the time was spent, since a monkey may wander off into the menu.
  void Play(float seconds);

private:
  void Act();
  void PressKeys();
  void UsePointer();
  /// Makes for something nearby and uses it: random steps alone would seldom meet anything.
  void RunErrand();
  void CheckWayOut();

  Vec2 Anywhere();
  Vec2 AnyControl();
  template <class Choices>
  auto OneOf(const Choices& choices) {
    return choices[_dice.Index(static_cast<int>(std::size(choices)))];
  }

  Session& _session;
  RandomStream& _dice;
  int _actionsWhileHeld = 0;
};

}  // namespace vt
