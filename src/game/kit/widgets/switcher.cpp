/*
 * Flips between two pictures on a click. Every change ends in Set, which updates the state and the
 * pictures before it raises the event.
 */
#include "game/kit/widgets/switcher.h"

#include "runtime/scene/schema.h"

namespace vt {

void Switcher::Describe(Schema<Switcher>& schema) {
  schema.Base<Control>().Field<&Switcher::isOn>("isOn").Field<&Switcher::switchSound>("switchSound");
  schema.Field<&Switcher::OnSwitch>("OnSwitch");
  schema.Method<&Switcher::Switch>("Switch");
}

void Switcher::OnPointerClick(PointerEvent&) {
  if (Usable()) Switch();
}

void Switcher::Set(bool on, bool invokeEvent) {
  isOn = on;
  object().Child(0).SetActive(!on);
  object().Child(1).SetActive(on);
  // The old state is not compared, so SetOn(true) raises the event even when already on.
  if (invokeEvent) OnSwitch.Invoke(on);
}

}  // namespace vt
