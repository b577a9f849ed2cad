#pragma once

#include "runtime/core/color.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"

namespace vt {

/// Tells what the hero has just picked up: an icon and "+12".
class PickupInformer : public Singleton<PickupInformer> {
public:
  static void Describe(Schema<PickupInformer>& schema);

  void ShowInfo(Sprite icon, Color color, int count);

  Ref<Object> fab;
};

}  // namespace vt
