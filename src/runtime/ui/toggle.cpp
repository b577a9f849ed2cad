/*
 * Keeps an on/off state and shows the mark that belongs to it; clicks and SetOn both store through
 * SetOnSilently.
 */
#include "runtime/ui/toggle.h"

#include "runtime/scene/schema.h"

namespace vt {

void Toggle::Describe(Schema<Toggle>& schema) {
  schema.Base<Control>().Property<&Toggle::isOn, &Toggle::SetOnSilently>("on").Method<&Toggle::SetOn>(
      "SetOn");
  schema.Field<&Toggle::onMark>("onMark").Field<&Toggle::offMark>("offMark").Field<&Toggle::onChange>(
      "onChange");
}

void Toggle::SetOn(bool on) {
  if (on == _on) return;
  // State and marks change before the event, so a listener that reads isOn gets the new value.
  SetOnSilently(on);
  onChange.Invoke(on);
}

void Toggle::SetOnSilently(bool on) {
  _on = on;
  if (onMark) onMark->SetActive(on);
  if (offMark) offMark->SetActive(!on);
}

void Toggle::OnPointerClick(PointerEvent& /*event*/) {
  if (Usable()) SetOn(!_on);
}

}  // namespace vt
