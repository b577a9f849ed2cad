#pragma once

#include "game/interface/hud/gauge_panel.h"

namespace vt {

/// The time left until the weapon is reloaded.
class ReloadPanel : public GaugePanel {};

}  // namespace vt
