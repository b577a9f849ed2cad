#pragma once

#include "game/world/props/color_behaviour.h"

namespace vt {

class MeshView;

/// Colours the tinted parts of a model: a lamp's glass, a crate's paint.
class ColorVariations : public ColorBehaviour {
public:
  ColorVariations() : ColorBehaviour(false) {}

  static void Describe(Schema<ColorVariations>& schema);

  Ref<MeshView> targetMaterial;

private:
  void Paint(Color color) override;
};

}  // namespace vt
