#pragma once

#include "runtime/scene/event.h"
#include "runtime/ui/control.h"

namespace vt {

/// A control that each click turns on or off.
class Toggle : public Control {
public:
  static void Describe(Schema<Toggle>& schema);

  bool isOn() const { return _on; }
  /// Raises `onChange` when the state changes.
  void SetOn(bool on);
  void SetOnSilently(bool on);

  void OnPointerClick(PointerEvent& event) override;

  Ref<Object> onMark;   ///< Shown while it is on.
  Ref<Object> offMark;  ///< Shown while it is off.
  Event onChange;

private:
  void OnCreate() override { SetOnSilently(_on); }

  bool _on = false;
};

}  // namespace vt
