#pragma once

#include "runtime/scene/event.h"
#include "runtime/ui/control.h"

namespace vt {

/// A control that is clicked, or held.
class Button : public Control {
public:
  static void Describe(Schema<Button>& schema);

  Button();

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerClick(PointerEvent& event) override;

  Event onClick;
  Event onDown;  ///< The first finger came down.
  Event onUp;  ///< The last finger let go. Follows every `onDown`, even on a button hidden or disabled since.
};

}  // namespace vt
