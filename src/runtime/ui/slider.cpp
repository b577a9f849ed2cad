/*
 * Turns assigned numbers and pointer positions into a stored value and mirrors it in the fill and
 * the handle. A drag becomes a fraction of the track, then a number for SetValue, which stores it
 * by way of SetValueSilently. The raw number is kept; rounding and limits are applied on reading.
 */
#include "runtime/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "runtime/scene/schema.h"
#include "runtime/ui/place.h"

namespace vt {

void Slider::Describe(Schema<Slider>& schema) {
  schema.Base<Control>().Field<&Slider::min>("min").Field<&Slider::max>("max").Field<&Slider::step>("step");
  schema.Field<&Slider::wholeNumbers>("wholeNumbers").Field<&Slider::vertical>("vertical");
  schema.Field<&Slider::gauge>("gauge").Field<&Slider::fill>("fill").Field<&Slider::handle>("handle");
  schema.Property<&Slider::value, &Slider::SetValueSilently>("value").Method<&Slider::SetValue>("SetValue");
  schema.Field<&Slider::onChange>("onChange");
}

float Slider::value() const {
  // The inner max keeps the bounds in order: with max below min, the result is min.
  return std::clamp(wholeNumbers ? std::round(_value) : _value, min, std::max(min, max));
}

float Slider::Fraction() const { return max > min ? (value() - min) / (max - min) : 0; }

void Slider::SetValue(float wanted) {
  // Both sides are values as read: with limits 0 and 1, going from 1.2 to 1.5 raises nothing.
  const float before = value();
  SetValueSilently(wanted);
  if (value() != before) onChange.Invoke(value());
}

void Slider::SetValueSilently(float wanted) {
  // A gauge is often given a ratio, and 0 / 0 should read as empty.
  _value = std::isnan(wanted) ? min : wanted;
  if (fill) fill->fill = Fraction();
  // The flag serves as the axis index: false is 0 for x, true is 1 for y.
  if (handle) handle->anchorMin[vertical] = handle->anchorMax[vertical] = Fraction();
}

void Slider::OnPointerDown(PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
  if (!Usable()) return;
  // The handle travels across its parent, so the pointer is measured against that rectangle.
  const Object& track = handle ? *handle->object().parent() : object();
  const float pointed = glm::mix(min, max, Place::Of(track).FractionAt(event.position)[vertical]);
  // By way of its text, 36 steps of 0.1 come to 3.6 and not to 3.6000001.
  SetValue(step > 0 ? *ToFloat(ToText(std::round(pointed / step) * step)) : pointed);
}

}  // namespace vt
