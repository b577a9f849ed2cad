#pragma once

#include <string>

#include "runtime/core/color.h"
#include "runtime/scene/component.h"

namespace vt {

class Teleport;

/// A named set of a floor's objects that is shown and hidden as one.
struct LevelLayer {
  std::string layerName;
  bool show = false;
};

/// A named ambient light.
struct LevelAmbienceColor {
  static constexpr std::string_view kBase = "Base Color";

  std::string colorIdent;
  Color color;
};

/// A teleport station, and whether it has been switched on.
struct LevelTeleport {
  std::string teleportIdent;
  bool enabled = false;
  Ref<Teleport> obj;
};

}  // namespace vt
