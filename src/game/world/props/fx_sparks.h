#pragma once

#include "runtime/scene/component.h"

namespace vt {

class ParticleEmitter;

/// Bursts of sparks from broken wiring.
class FXSparks : public Component {
public:
  static void Describe(Schema<FXSparks>& schema);

  /// The seconds between two bursts. The effect starts over.
  void SetDuration(float value);
  void SetLifetime(float value);

  Ref<ParticleEmitter> fx;
};

}  // namespace vt
