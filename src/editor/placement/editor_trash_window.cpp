/*
 * Moves deleted objects out of the level into the trash, with a row for each, and puts them back
 * on request. Object and row refer to each other: EditorTrash on the object holds its former
 * holder and its row, and EditorTrashFab on the row holds that EditorTrash. AddTrash links the
 * two, and restoring through the row undoes both sides.
 */
#include "editor/placement/editor_trash_window.h"

#include "editor/frame/engine.h"
#include "editor/resources/row_list.h"
#include "runtime/core/lists.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/button.h"
#include "runtime/ui/text.h"

namespace vt {

void EditorTrash::Restore() {
  Object& placed = object();
  const std::string& layerName = At<GameObjectLayer>(".").currentLayer;
  // The layer may have been toggled since the deletion. If no layer has this name, the object's
  // own active state is kept.
  if (const LevelLayer* layer = FindBy(Engine::Instance()->levelLayers, &LevelLayer::layerName, layerName))
    placed.SetActive(layer->show);
  placed.SetParent(parent, Object::Keep::LocalPose);
  // Takes this very component off the object, so nothing may use its members afterwards.
  placed.Remove(*this);
}

void EditorTrashFab::Describe(Schema<EditorTrashFab>& schema) {
  schema.Field<&EditorTrashFab::layer>("layer").Method<&EditorTrashFab::Restore>("Restore");
}

void EditorTrashFab::Restore() {
  // The row goes away even if its target no longer exists.
  if (targetTrash) targetTrash->Restore();
  RemoveRow(object());
}

void EditorTrashFab::SetLayer(std::string name) { At<Text>("Layer").text = layer = std::move(name); }

void EditorTrashWindow::Describe(Schema<EditorTrashWindow>& schema) {
  using Self = EditorTrashWindow;
  schema.Field<&Self::content>("content").Field<&Self::trashFab>("trashFab");
  schema.Field<&Self::buttonUndo>("buttonUndo").Field<&Self::trashParent>("trashParent");
  schema.Method<&Self::UndoTrashItem>("UndoTrashItem").Method<&Self::SwitchWindow>("SwitchWindow");
  schema.Method<&Self::ShowWindow>("ShowWindow").Method<&Self::HideWindow>("HideWindow");
}

void EditorTrashWindow::AddTrash(Object& placed) {
  if (placed.parent() == trashParent) return;
  Engine::Instance()->Deselect(placed);

  auto& trash = placed.Add<EditorTrash>();
  // Must be read before the move below, which changes the parent.
  trash.parent = placed.parent();
  // Keeping the local pose both ways brings back the very same numbers.
  placed.SetParent(trashParent, Object::Keep::LocalPose);

  Object& row = AppendRow(*trashFab, *content);
  row.At<Text>("Name").text = row.name = placed.name;
  row.At<Text>("Scene").text = trash.parent->parent()->name;
  trash.currTrashFab = row.Get<EditorTrashFab>();
  trash.currTrashFab->targetTrash = trash;
  trash.currTrashFab->SetLayer(placed.At<GameObjectLayer>(".").currentLayer);
  buttonUndo->interactable = true;
}

void EditorTrashWindow::UndoTrashItem() {
  if (content->childCount() == 0) return;
  // Rows are appended on deletion, so the last one belongs to the latest.
  content->Child(content->childCount() - 1).At<EditorTrashFab>(".").Restore();
  if (trashParent->childCount() == 0) buttonUndo->interactable = false;
}

void EditorTrashWindow::ClearTrash() {
  Engine::RemoveAllChildsInParent(*trashParent);
  Engine::RemoveAllChildsInParent(*content);
  buttonUndo->interactable = false;
}

}  // namespace vt
