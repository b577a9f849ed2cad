#pragma once

#include <optional>

#include "runtime/render/area.h"
#include "runtime/scene/object.h"

namespace vt {

class Canvas;

/// Where an object of the interface lies. It is worked out from the tree when asked for, so it is never
/// stale, holds for inactive objects too, and costs nothing in frames when nobody looks.
struct Place {
  /// An object outside any canvas gets an empty area.
  static Place Of(const Object& object);

  /// From the object's own units, whose origin is its pivot, to pixels from the bottom left, and back.
  Vec2 ToScreen(Vec2 local) const;
  Vec2 ToLocal(Vec2 pixel) const;
  /// A pixel as a fraction of the rectangle: (0, 0) at its bottom left, (1, 1) at its top right.
  Vec2 FractionAt(Vec2 pixel) const;
  Vec2 ScreenCenter() const { return ToScreen(area.Center()); }

  Vec2 ToCanvas(Vec2 local) const { return transform * Vec3(local, 1); }
  Vec2 FromCanvas(Vec2 point) const;
  /// The upright box around the rectangle, on the canvas.
  Area CanvasBounds() const;
  /// Whether it is scaled down to a line or a point.
  bool Flattened() const { return glm::determinant(transform) == 0; }

  Area area;                       ///< The object's rectangle in its own units.
  glm::mat3 transform{1};          ///< From those units to the surface of the outermost canvas.
  const Canvas* canvas = nullptr;  ///< The outermost canvas.
};

}  // namespace vt
