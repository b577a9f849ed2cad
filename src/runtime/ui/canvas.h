#pragma once

#include <optional>

#include "runtime/render/overlay.h"
#include "runtime/scene/component.h"
#include "runtime/ui/place.h"

namespace vt {

/// The root of a piece of interface, on the screen or on a surface in the world. A canvas within another
/// keeps its place there but escapes the masks above it and is painted in its own `order`.
class Canvas : public Component, public Overlay {
public:
  static void Describe(Schema<Canvas>& schema);

  bool IsOutermost() const;
  /// The rectangle of an outermost canvas. The surface is measured in pixels on the screen, in units in the
  /// world.
  Place Surface() const;
  /// Between the surface and the screen. A canvas in the world is seen through the main camera, and a
  /// pixel may miss its plane.
  Vec2 ToScreen(Vec2 point) const;
  std::optional<Vec2> FromScreen(Vec2 pixel) const;
  /// How far from the main camera a pixel meets the front of a canvas in the world.
  std::optional<float> DistanceAt(Vec2 pixel) const;

  Placement OverlayPlacement() const override;
  void PaintOverlay(DrawList& list) override;

  int order = 0;  ///< Higher orders lie on top.
  bool takesPointer = true;

  Vec2 reference{1920, 1080};  ///< On the screen: the size at which one unit is one pixel.
  float match = 0.5f;          ///< Whether the scale follows the screen's width (0) or its height (1).
  bool expand = false;         ///< Instead of `match`: as large as leaves all of the reference in view.
  Vec2 room{0};                ///< So many units stay in view whatever `match` says.

  bool world = false;       ///< Lies in the object's xy plane and is read looking along its z.
  Vec2 size{800, 500};      ///< In the world: its rectangle, centred on the object.
  float unit = 0.002f;      ///< In the world: metres a unit.
  float pixelsPerUnit = 4;  ///< In the world: the finest it is painted, however near the camera comes.
  bool depthTest = true;    ///< In the world: whether nearer things hide it.

private:
  void OnEnable() override;
  void OnDisable() override;

  const Canvas& Outermost() const;
  float ScreenScale() const;
  float PaintScale() const;
  Mat4 SurfaceToWorld() const;

  float _picturesMadeAt = 0;  ///< The scale on the screen at which the pictures were last made.
};

}  // namespace vt
