#pragma once

#include "runtime/core/color.h"
#include "runtime/scene/component.h"

namespace vt {

class SpriteView;

/// A stain or a painted mark.
class GameDecal : public Component {
public:
  static void Describe(Schema<GameDecal>& schema);

  void SetSpriteColor(Color color);

  Ref<SpriteView> sprite;
};

}  // namespace vt
