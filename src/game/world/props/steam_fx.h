#pragma once

#include <vector>

#include "runtime/core/color.h"
#include "runtime/scene/component.h"

namespace vt {

class ParticleEmitter;

/// Harmless steam, smoke or mist.
class SteamFX : public Component {
public:
  static void Describe(Schema<SteamFX>& schema);

  /// The opacity is always `colorAlpha`.
  void SetColor(Color color);
  void SetSize(float value);
  /// Puffs a second.
  void SetIntensity(float value);
  void SetLifetime(float value);
  void SetGravity(float value);
  void SetTurbulence(bool value);

  Ref<ParticleEmitter> fx;
  int currColorIndex = 0;
  std::vector<Color> colors;
  float colorAlpha = 0.1f;
};

}  // namespace vt
