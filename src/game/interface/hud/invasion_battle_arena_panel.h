#pragma once

#include "game/interface/hud/gauge_panel.h"

namespace vt {

/// The time left until the monsters invade an arena.
class InvasionBattleArenaPanel : public GaugePanel {};

}  // namespace vt
