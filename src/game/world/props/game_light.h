#pragma once

#include "game/world/props/color_behaviour.h"

namespace vt {

class Light;

/// Colours a light. The light has an object of its own, which is what switches it.
class GameLight : public ColorBehaviour {
public:
  GameLight() : ColorBehaviour(true) {}

  static void Describe(Schema<GameLight>& schema);

  Ref<Light> sourceLight;

private:
  void Paint(Color color) override;
};

}  // namespace vt
