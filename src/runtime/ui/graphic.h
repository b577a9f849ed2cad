#pragma once

#include "runtime/core/color.h"
#include "runtime/render/area.h"
#include "runtime/scene/component.h"

namespace vt {

class DrawList;

/// Something painted into its object's rectangle: an image or a text.
class Graphic : public Component {
public:
  static void Describe(Schema<Graphic>& schema);

  /// Paints into `area`, in the object's own units. The list already has the transform, mask and opacity.
  virtual void Draw(DrawList& list, const Area& area) const = 0;

  /// The size that fits the content. Asked several times in a drawn frame, so keep it cheap.
  virtual float PreferredWidth() const { return 0; }
  virtual float PreferredHeight(float /*width*/) const { return 0; }

  Color color{1, 1, 1, 1};
  bool blocksPointer = false;  ///< Whether the pointer stops here instead of reaching what lies beneath.
};

}  // namespace vt
