#pragma once

#include "runtime/scene/event.h"
#include "runtime/ui/control.h"
#include "runtime/ui/image.h"
#include "runtime/ui/rect.h"

namespace vt {

/// A number between two limits, dragged by the player or, as a gauge, only shown.
class Slider : public Control {
public:
  static void Describe(Schema<Slider>& schema);

  float value() const;
  /// How far the value is from `min` to `max`, from 0 to 1.
  float Fraction() const;
  /// Clamps the value, and raises `onChange` when that changes it.
  void SetValue(float wanted);
  void SetValueSilently(float wanted);

  bool TakesPointer() const override { return !gauge; }
  bool DragsAtOnce() const override { return true; }
  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;

  float min = 0;
  float max = 1;
  bool wholeNumbers = false;
  float step = 0;         ///< A drag stops only at its multiples; 0 for anywhere.
  bool vertical = false;  ///< Grows upwards instead of to the right.
  bool gauge = false;     ///< Only shows the value: the pointer takes no notice of it.
  Ref<Image> fill;        ///< Filled as far as the value.
  Ref<Rect> handle;       ///< Travels across its parent's rectangle.
  Event onChange;

private:
  void OnCreate() override { SetValueSilently(value()); }

  float _value = 0;  ///< Clamped when read, so that content may name the value before the limits.
};

}  // namespace vt
