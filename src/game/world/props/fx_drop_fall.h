#pragma once

#include "runtime/scene/component.h"

namespace vt {

class ParticleEmitter;

/// A leak: one drop at a time falls and makes a ripple where it lands.
class FxDropFall : public Component {
public:
  static void Describe(Schema<FxDropFall>& schema);

  void SetColor(float r, float g, float b, float a);
  void SetFallSpeed(float speed);
  void SetHeight(float h);

  Ref<ParticleEmitter> drop;  ///< Its forward axis points up.
  Ref<ParticleEmitter> ripple;
  Ref<Object> downPlane;  ///< Where the drops land; a child of `drop`.
  Ref<Object> markerTop;  ///< The editor shows the two markers while the effect is selected.
  Ref<Object> markerBottom;

private:
  void OnFrame() override;
};

}  // namespace vt
