#pragma once

#include "runtime/core/color.h"
#include "runtime/render/light_map.h"
#include "runtime/render/visual.h"

namespace vt {

/// A lamp, a beam along the object's forward axis, or light that falls everywhere from that direction.
class Light : public Visual {
public:
  enum class Kind { Point, Spot, Sun };
  /// Level files store these numbers. Only `PerPixel` differs: it adds shine to the lamp's pool.
  enum class Quality { Automatic, PerPixel, PerVertex };

  static void Describe(Schema<Light>& schema);

  Kind kind() const { return _kind; }
  void SetKind(Kind kind);
  float range() const { return _range; }
  void SetRange(float range);

  Reach WorldReach() const override;
  void Submit(DrawQueue& queue) const override;

  Color color;
  float intensity = 1;
  float angle = 60;  ///< The full width of a spot's beam.
  Quality quality = Quality::Automatic;

private:
  Kind _kind = Kind::Point;
  float _range = 5;
  mutable LightPool _pool;
};

}  // namespace vt
