#pragma once

#include "runtime/audio/sound.h"
#include "runtime/scene/event.h"
#include "runtime/ui/control.h"

namespace vt {

/// A switch that a click flips. Its child 0 is the picture of off, and its child 1 that of on.
class Switcher : public Control {
public:
  static void Describe(Schema<Switcher>& schema);

  void Switch() { Set(!isOn, true); }
  void SetOn(bool InvokeEvent) { Set(true, InvokeEvent); }
  void SetOff(bool InvokeEvent) { Set(false, InvokeEvent); }

  void OnPointerClick(PointerEvent& event) override;

  bool isOn = true;
  Sound switchSound;  ///< The designers' choice of click; the switch itself plays nothing.
  Event OnSwitch;     ///< Passes the new state.

private:
  void Set(bool on, bool invokeEvent);
};

}  // namespace vt
