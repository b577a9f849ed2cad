#pragma once

#include "runtime/core/math.h"
#include "runtime/scene/routine.h"

namespace vt {

/// Turns its object to face the player's view, however it was placed, shortly after the floor starts.
class CorrectRotateToPlayerView : public Component {
public:
  enum class Relative { World, Self };

  static void Describe(Schema<CorrectRotateToPlayerView>& schema);

  Vec3 targetRotate{0};
  Relative relative = Relative::World;

private:
  void OnStart() override { Correct(); }

  Routine Correct();
};

}  // namespace vt
