#pragma once

#include <vector>

#include "driver/session.h"

namespace vt {

/// What the frames of a fight took, each stepped, heard and drawn.
struct FightTimes {
  std::vector<double> milliseconds;
  int fewestEnemies = 0;
};

/// Fights in the hangar of Floor1, which must have just begun. The arena sends its own mix of monsters, but
/// so fast that thirty or more are alive at all times, and the hero is healed before he can die.
FightTimes TimeArenaFight(Session& session, int frames);

}  // namespace vt
