/*
 * Fills the inspector window from the engine's selection and passes that selection on to whatever
 * edits or trashes it. The engine holds the primary object in `selectedGo` and the others in
 * `multiSelectedGo`; no copy is kept here, so each call reads them afresh. A primary selection
 * must be set before ShowInspector runs.
 */
#include "editor/inspector/inspector.h"

#include "editor/frame/engine.h"
#include "editor/inspector/editor_inspector_component.h"
#include "editor/placement/editor_trash_window.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/text.h"

namespace vt {

void Inspector::Describe(Schema<Inspector>& schema) {
  schema.Field<&Inspector::objNameText>("objNameText")
      .Field<&Inspector::componentsContent>("componentsContent");
  schema.Method<&Inspector::ButtonDeleteObject>("ButtonDeleteObject");
}

std::vector<Ref<Object>> Inspector::Selection() {
  const Engine& engine = *Engine::Instance();
  std::vector<Ref<Object>> objects;
  for (const MultiSelectorObject& other : engine.multiSelectedGo) objects.push_back(other.targetObject);
  if (engine.selectedGo) objects.push_back(engine.selectedGo);
  return objects;
}

void Inspector::ShowInspector() {
  const Engine& engine = *Engine::Instance();
  for (Object& child : componentsContent->children()) {
    EditorInspectorComponent& panel = *child.Get<EditorInspectorComponent>();
    // A panel without a target component fits every object.
    const bool fits = !panel.targetComponent || engine.selectedGo->Get(*panel.targetComponent);
    if (fits) panel.UpdateComponent();
    child.SetActive(fits);
  }

  const size_t others = engine.multiSelectedGo.size();
  // The list leaves out the primary object, so two others read "Selected: 3".
  At<Text>("Header/HeadText").text =
      others == 0 ? "Inspector" : fmt::format("Inspector <size=14>(Selected: {})</size>", others + 1);
  objNameText->text = engine.selectedGo->name;
  object().Show();
}

void Inspector::HideInspector() {
  for (const Object& child : componentsContent->children()) {
    // Panels that did not fit the object are inactive and are not closed.
    if (child.active()) child.Get<EditorInspectorComponent>()->CloseComponent();
  }
  Engine::Instance()->ClearSelector();
  object().Hide();
  EnableHotKeys();
}

void Inspector::ButtonDeleteObject() {
  Engine& engine = *Engine::Instance();
  // Selection() builds its own list, so the loop holds even if trashing alters the engine's.
  for (const Ref<Object> selected : Selection()) engine.editorTrash->AddTrash(*selected);
  engine.ClearSelection();
}

void Inspector::EnableHotKeys() { Engine::Instance()->EnableHotkeys(); }

void Inspector::DisableHotKeys() { Engine::Instance()->DisableHotkeys(); }

}  // namespace vt
