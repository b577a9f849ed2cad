/*
 * Turns the inspector's hot keys off and on as the pointer enters and leaves a panel, and finds
 * the selected object and named rows for the panels.
 */
#include "editor/inspector/editor_inspector_component.h"

#include "editor/frame/engine.h"
#include "editor/inspector/inspector.h"

namespace vt {

void EditorInspectorComponent::OnPointerEnter(PointerEvent& /*event*/) {
  Engine::Instance()->inspector->DisableHotKeys();
}

void EditorInspectorComponent::OnPointerExit(PointerEvent& /*event*/) {
  Engine::Instance()->inspector->EnableHotKeys();
}

// Dereferences the selection, so something must be selected when this is called.
Object& EditorInspectorComponent::Selected() { return *Engine::Instance()->selectedGo; }

PanelRow EditorInspectorComponent::Line(std::string_view name) const {
  return PanelRow(At(fmt::format("//{}", name)));
}

}  // namespace vt
