#pragma once

#include "runtime/core/color.h"
#include "runtime/scene/component.h"

namespace vt {

/// The aim that sweeps across the monster at the wall. Its second child is the reticle.
class WallQteAim : public Component {
public:
  static void Describe(Schema<WallQteAim>& schema);

  void SetAimed(bool aimed);

  bool isAimed = false;
  Color aimedColor, noAimedColor;

private:
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace vt
