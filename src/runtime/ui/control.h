#pragma once

#include "runtime/scene/component.h"
#include "runtime/ui/pointer_handler.h"

namespace vt {

/// The base of buttons, sliders and the like. It and all inside it light up under the pointer, sink when
/// pressed and fade while not interactable. An override of a pointer operation calls this class's first.
class Control : public Component, public PointerHandler {
public:
  /// How the control's state changes the painting of its object and everything inside it.
  struct Look {
    float brightness = 1;
    float scale = 1;
    float opacity = 1;
  };

  static void Describe(Schema<Control>& schema);

  /// Whether it takes input now: `interactable`, and inside no opacity group that forbids it.
  bool Usable() const;
  bool Hovered() const { return _hovers > 0; }
  bool Pressed() const { return _presses > 0; }
  Look CurrentLook() const;

  /// Whether a press or the Tab key gives it the keyboard (see `Interface::Focus`).
  virtual bool TakesFocus() const { return false; }
  virtual void OnFocus() {}
  virtual void OnBlur() {}

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerClick(PointerEvent& /*event*/) override {}
  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;

  bool interactable = true;
  float hoverBrightness = 1.35f;
  float pressBrightness = 0.85f;
  float pressScale = 1;
  float disabledOpacity = 0.4f;

private:
  void Count(int& counter, int change);

  int _hovers = 0;  ///< Counts, since several fingers can be on one control.
  int _presses = 0;
  Look _previousLook;
  double _changedAt = -1;
};

}  // namespace vt
