/*
 * Writes each colour from the inherited logic to one mesh view; the choice of colour and the
 * rhythm stay in the base class.
 */
#include "game/world/props/color_variations.h"

#include "runtime/render/mesh_view.h"
#include "runtime/scene/schema.h"

namespace vt {

void ColorVariations::Describe(Schema<ColorVariations>& schema) {
  schema.Base<ColorBehaviour>().Field<&ColorVariations::targetMaterial>("targetMaterial");
}

void ColorVariations::Paint(Color color) { targetMaterial->color = color; }

}  // namespace vt
