#include <algorithm>

#include "editor/frame/deep_selector_fab.h"
#include "editor/frame/engine.h"
#include "editor/inspector/inspector.h"
#include "editor/placement/editor_level_layers.h"
#include "editor/placement/editor_trash_window.h"
#include "game/world/layers.h"
#include "runtime/core/lists.h"
#include "runtime/device/screen.h"
#include "runtime/input/input.h"
#include "runtime/physics/physics.h"
#include "runtime/render/mesh_view.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/interface.h"
#include "runtime/ui/rect.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

/// The child of one of the level's holders that `part` belongs to; empty for what is not in the level.
Ref<Object> PlacedObjectOf(Ref<Object> part, Ref<Object> level) {
  while (part && part->parent() && part->parent()->parent() != level) part = part->parent();
  return part && part->parent() ? part : Ref<Object>();
}

/// Paints every model of a selection with `highlight`, and keeps their own materials in walking order.
void Paint(Object& target, const Asset<Material>& highlight, std::vector<Asset<Material>>& own) {
  for (const Ref<MeshView> view : target.AllInChildren<MeshView>())
    own.push_back(std::exchange(view->material, highlight));
}

/// Gives the models of a former selection their own looks back, in the order in which they were taken. One
/// that was given another look meanwhile keeps it.
void PutBack(Ref<Object> target, const Asset<Material>& highlight, std::vector<Asset<Material>>& own) {
  if (target) {
    const auto views = target->AllInChildren<MeshView>();
    for (size_t index = 0; index < std::min(views.size(), own.size()); ++index) {
      if (views[index]->material == highlight) views[index]->material = own[index];
    }
  }
  own.clear();
}

}  // namespace

Ray Engine::PointerRay() { return Camera::Main()->ScreenRay(Input::MousePosition()); }

void Engine::SetSelector(Ref<Object> target) {
  target = PlacedObjectOf(target, levelParent);
  if (!target || target == selectedGo || FindBy(multiSelectedGo, &MultiSelectorObject::targetObject, target))
    return;

  const Ref<Object> former = selectedGo;
  ClearSelector();
  // A click counts with the Shift as it stood when the button went down.
  if (!Input::Held(Key::Shift) && !Input::Pressed(MouseButton::Left, Key::Shift))
    ClearMultiSelector();
  else if (former)
    SetMultiSelector(former);

  selectedGo = target;
  Paint(*target, selectedMainMaterial, sourceMaterials);
  gizmoGo->SetPosition(target->position());
  gizmoGo->Show();
  inspector->ShowInspector();
  levelLayersPanel->HideWindow();
}

void Engine::ClearSelector() {
  if (!selectedGo) return;
  // What is half typed into the inspector still belongs to this object.
  Interface::Focus(nullptr);
  ClearSelectionHighlight();
  selectedGo = {};
  gizmoGo->Hide();
  inspector->HideInspector();
}

void Engine::SetMultiSelector(Ref<Object> target) {
  Paint(*target, selectedSecondMaterial, multiSelectedGo.emplace_back(target).sourceMaterials);
}

void Engine::ClearMultiSelector() {
  for (MultiSelectorObject& entry : std::exchange(multiSelectedGo, {}))
    PutBack(entry.targetObject, selectedSecondMaterial, entry.sourceMaterials);
}

void Engine::ClearSelection() {
  ClearSelector();
  ClearMultiSelector();
}

void Engine::ClearSelectionHighlight() { PutBack(selectedGo, selectedMainMaterial, sourceMaterials); }

void Engine::Deselect(Ref<Object> target) {
  if (target == selectedGo) ClearSelector();
  const auto entry = std::ranges::find(multiSelectedGo, target, &MultiSelectorObject::targetObject);
  if (entry == multiSelectedGo.end()) return;
  PutBack(entry->targetObject, selectedSecondMaterial, entry->sourceMaterials);
  multiSelectedGo.erase(entry);
  if (selectedGo) inspector->ShowInspector();  // Its header counts the selection.
}

void Engine::DeleteUnderPointer() {
  const std::vector<Ref<Object>> picked = PickAll();
  if (picked.empty()) return;
  Deselect(picked.front());
  editorTrash->AddTrash(*picked.front());
}

std::vector<Ref<Object>> Engine::PickAll() const {
  const Ray ray = PointerRay();
  std::vector<Ref<Object>> picked;
  for (const RayHit& hit :
       Physics::CastRayThrough(ray.origin, ray.direction, Physics::kUnlimited, Layer::kPickMask)) {
    const Ref<Object> placed = PlacedObjectOf(hit.object(), levelParent);
    if (placed && !Contains(picked, placed)) picked.push_back(placed);
  }
  return picked;
}

void Engine::ClickInLevel() {
  deepSelector->Hide();
  if (Input::Pressed(MouseButton::Left, Key::Ctrl))
    DeleteUnderPointer();
  else if (Input::Pressed(MouseButton::Left, Key::Alt))
    ShowDeepSelector();
  else if (const auto picked = PickAll(); !picked.empty())
    SetSelector(picked.front());
}

void Engine::ShowDeepSelector() {
  const std::vector<Ref<Object>> picked = PickAll();
  if (picked.empty()) return;

  Object& rows = deepSelector->At("Scroll View/Viewport/Content");
  RemoveAllChildsInParent(rows);
  for (const Ref<Object> placed : picked) {
    Object& row = Instantiate(*deepSelectorFab, rows);
    row.name = row.Child(0).Get<Text>()->text = placed->name;
    row.Get<DeepSelectorFab>()->targetGO = placed;
  }

  // It unfolds towards the middle of the screen, so that no edge cuts it.
  const Vec2 pointer = Input::MousePosition();
  Rect& rect = *deepSelector->Get<Rect>();
  rect.pivot = glm::step(Vec2(Screen::Get().size) / 2.0f, pointer);
  deepSelector->Show();
  deepSelector->At<Rect>("Scroll View").size.y = rows.Get<Rect>()->ActualSize().y;
  rect.SetScreenPosition(pointer);
}

}  // namespace vt
