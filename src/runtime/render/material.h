#pragma once

#include <string>

#include "runtime/scene/asset.h"

namespace vt {

/// A way of drawing a model, from content/materials.
struct Material {
  static constexpr std::string_view kFolder = "materials";
  static void Describe(Schema<Material>& schema) {
    schema.Field<&Material::name>("name").Field<&Material::color>("color").Field<&Material::paint>("paint");
    schema.Field<&Material::emit>("emit")
        .Field<&Material::additive>("additive")
        .Field<&Material::onTop>("onTop");
  }

  std::string name;
  Color color;            ///< Tints like the view's own colour; with alpha below 1 the model is see-through.
  float paint = 0;        ///< The share of every part's colour that `color` covers, instead of tinting.
  float emit = 0;         ///< The share that needs no light; 1 is unlit.
  bool additive = false;  ///< Adds light and hides nothing: beams and holograms.
  bool onTop = false;     ///< Shows through whatever stands in front: gizmos.
};

}  // namespace vt
