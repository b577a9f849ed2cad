/*
 * Turns the press count kept by the control into events. Down and up compare the state before and
 * after the base class has counted, so a second finger, or a press refused while unusable, raises
 * nothing.
 */
#include "runtime/ui/button.h"

#include "runtime/scene/schema.h"

namespace vt {
namespace {

constexpr float kPressScale = 0.95f;

}  // namespace

void Button::Describe(Schema<Button>& schema) {
  schema.Base<Control>().Field<&Button::onClick>("onClick");
  schema.Field<&Button::onDown>("onDown").Field<&Button::onUp>("onUp");
}

Button::Button() { pressScale = kPressScale; }

void Button::OnPointerDown(PointerEvent& event) {
  const bool wasPressed = Pressed();
  Control::OnPointerDown(event);
  if (Pressed() && !wasPressed) onDown.Invoke();
}

void Button::OnPointerUp(PointerEvent& event) {
  const bool wasPressed = Pressed();
  Control::OnPointerUp(event);
  if (wasPressed && !Pressed()) onUp.Invoke();
}

// Usability is asked again here, since it can change between press and click.
void Button::OnPointerClick(PointerEvent& /*event*/) {
  if (Usable()) onClick.Invoke();
}

}  // namespace vt
