#pragma once

#include "editor/inspector/panel_row.h"
#include "runtime/ui/pointer_handler.h"

namespace vt {

/// A panel of the inspector. The editor's hot keys are off while the pointer is over it.
class EditorInspectorComponent : public Component, public PointerHandler {
public:
  /// Fills every control from the primary selection.
  virtual void UpdateComponent() {}
  /// The inspector closes while the panel is shown. This may be told twice in a row.
  virtual void CloseComponent() {}

  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;

  const Type* targetComponent = nullptr;  ///< The panel is shown for objects that carry one; null for all.

protected:
  static Object& Selected();
  /// The line or group of that name, anywhere in the panel.
  PanelRow Line(std::string_view name) const;
};

}  // namespace vt
