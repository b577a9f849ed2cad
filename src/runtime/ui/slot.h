#pragma once

#include <vector>

#include "runtime/ui/place.h"
#include "runtime/ui/rect.h"

namespace vt {

/// A child of an interface object and the part of the parent that it gets. Axes are 0 for x and 1 for y.
class Slot {
public:
  explicit Slot(const Object& child);

  /// The active children of an object whose rectangle is `area`, placed, in painting order.
  static std::vector<Slot> ChildrenOf(const Object& parent, const Area& area);

  const Object& Child() const { return *_child; }
  const Rect& Shape() const { return *_rect; }

  /// The room it asks for, margins included. The height depends on the width, since text wraps.
  float WantedWidth() const;
  float WantedHeight(float width) const;
  /// The room it takes on an axis where `available` is to be had, margins included.
  float WidthWithin(float available) const;
  float HeightWithin(float available, float width) const;

  /// Takes the room that a layout gives it.
  void Occupy(const Area& room);
  /// Places it by its anchors within the parent's rectangle.
  void AnchorTo(const Area& parent);

  /// Its rectangle in the parent's units, before its own transform.
  const Area& InParent() const { return _area; }
  /// Its place, given the parent's.
  Place Below(const Place& parent) const;

private:
  bool Stretches(int axis) const;
  float Limited(float side, int axis) const;

  const Object* _child;
  const Rect* _rect;
  Area _area;
};

}  // namespace vt
