#pragma once

#include "runtime/physics/collider.h"

namespace vt {

/// Marks the group whose children are the tiles that hide the unexplored parts of the maps.
class FogOfWarConstructor : public Component {};

/// Moves with the hero and clears the fog above him, one tile at a time.
class FogOfWarDetector : public Component {
public:
  static void Describe(Schema<FogOfWarDetector>& schema);

  LayerMask fogLayer = 0;
  float delayTimer = 0.1f;  ///< Real seconds between two tiles.
  float detectHeight = 9.5f;
  float detectRadius = 2;
  bool showDebugAtRuntime = false;  ///< Carried; the sweep draws nothing in the game.

private:
  void OnFrame() override;

  float _delayTimer = 0.2f;
};

}  // namespace vt
