#pragma once

#include "runtime/core/math.h"
#include "runtime/scene/system.h"

namespace vt {

/// The surface that the game is shown on, and what the game asks of it. The window, if there is one, keeps it
/// true.
class Screen : public SystemOf<Screen> {
public:
  /// In pixels.
  glm::ivec2 size{1280, 720};
  /// The share of `size` at which the 3D view is drawn; the interface stays sharp.
  float renderScale = 1;
  int targetFrameRate = 60;
  bool neverSleep = false;
};

}  // namespace vt
