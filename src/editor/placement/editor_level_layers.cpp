/*
 * Keeps the rows of the layer window, the layer records, the placed objects and the toolbar's text
 * in step. RecordOf leads from a row to its record, so rows and records have to be added and
 * removed together. Objects belong to a layer by its name alone, which is why renaming and
 * removing a layer walk through the objects, those in the trash included. A rename starts in
 * ShowSetLayerNameWindow, which remembers the row, and ends in ConfirmNewLayerName, which needs
 * it.
 */
#include "editor/placement/editor_level_layers.h"

#include "editor/frame/engine.h"
#include "editor/inspector/hierarchy_window.h"
#include "editor/placement/editor_brush.h"
#include "editor/placement/editor_trash_window.h"
#include "editor/resources/row_list.h"
#include "runtime/core/lists.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/image.h"
#include "runtime/ui/input_field.h"
#include "runtime/ui/text.h"
#include "runtime/ui/toggle.h"

namespace vt {
namespace {

constexpr Color kCurrentRow{0.31f, 0.56f, 0.32f, 1};
constexpr Color kOtherRow{0.58f, 0.58f, 0.58f, 1};

std::vector<LevelLayer>& Layers() { return Engine::Instance()->levelLayers; }

// Looks at direct children only and skips those without a GameObjectLayer. The matches are
// gathered in a list first, so callers can destroy the objects without disturbing the walk over
// the children.
void CollectOnLayer(const Object& holder, std::string_view layer, std::vector<Ref<GameObjectLayer>>& found) {
  for (const Object& child : holder.children()) {
    const Ref<GameObjectLayer> identity = child.Get<GameObjectLayer>();
    if (identity && identity->currentLayer == layer) found.push_back(identity);
  }
}

std::vector<Ref<GameObjectLayer>> PlacedOn(std::string_view layer) {
  std::vector<Ref<GameObjectLayer>> found;
  for (const Object& holder : Engine::Instance()->levelParent->children())
    CollectOnLayer(holder, layer, found);
  return found;
}

std::vector<Ref<GameObjectLayer>> PlacedOrTrashedOn(std::string_view layer) {
  auto found = PlacedOn(layer);
  // Trashed objects hang under a parent of their own, which the walk over the level's holders does
  // not reach.
  CollectOnLayer(*Engine::Instance()->editorTrash->trashParent, layer, found);
  return found;
}

// The object's name matters as much as the text: RemoveLayer finds the base layer's row by it.
void Label(Object& row, const std::string& name) { row.At<Text>("LayerName").text = row.name = name; }

}  // namespace

void EditorLevelLayers::Describe(Schema<EditorLevelLayers>& schema) {
  using Self = EditorLevelLayers;
  schema.Field<&Self::content>("content").Field<&Self::currLayerText>("currLayerText");
  schema.Field<&Self::sceneLayerButtonFAB>("sceneLayerButtonFAB");
  schema.Field<&Self::newLayerNameWindow>("newLayerNameWindow");
  schema.Field<&Self::inputNewLayerName>("inputNewLayerName");
  schema.Method<&Self::ButtonShowHide>("ButtonShowHide").Method<&Self::HideWindow>("HideWindow");
  schema.Method<&Self::AddNewLayer>("AddNewLayer").Method<&Self::SelectLayer>("SelectLayer");
  schema.Method<&Self::ToggleLayer>("ToggleLayer").Method<&Self::RenameLayer>("RenameLayer");
  schema.Method<&Self::RemoveLayer>("RemoveLayer");
  schema.Method<&Self::HideSetLayerNameWindow>("HideSetLayerNameWindow");
  schema.Method<&Self::SetLayerNameFromPreset>("SetLayerNameFromPreset");
  schema.Method<&Self::ConfirmNewLayerName>("ConfirmNewLayerName");
}

void EditorLevelLayers::ButtonShowHide() { object().active() ? HideWindow() : OpenWindow(); }

void EditorLevelLayers::OpenWindow() {
  UpdateWindow();
  object().Show();
  Engine& engine = *Engine::Instance();
  engine.ClearSelection();
  engine.brush->ClearBrush();
  engine.hierarchyWindow->HideWindow();
  currLayerText->At("../_active").Show();
}

void EditorLevelLayers::HideWindow() {
  object().Hide();
  currLayerText->At("../_active").Hide();
}

void EditorLevelLayers::UpdateWindow() {
  Engine::RemoveAllChildsInParent(*content);
  for (const LevelLayer& layer : Layers()) {
    Object& row = AddRow(layer);
    // AddRow has put the row into the content by now, which SelectLayer needs to find its record.
    if (layer.layerName == Engine::Instance()->currLevelLayer) SelectLayer(row);
  }
}

Object& EditorLevelLayers::AddRow(const LevelLayer& layer) {
  Object& row = AppendRow(*sceneLayerButtonFAB, *content);
  Label(row, layer.layerName);
  row.At<Image>(".").color = kOtherRow;
  // Set silently, since this only shows the stored state and is no toggling by the user.
  row.At<Toggle>("Toggle").SetOnSilently(layer.show);
  // The base layer can be neither renamed nor deleted, because RemoveLayer falls back on it by its
  // fixed name.
  for (const char* button : {"ButtonRename", "ButtonDelete"})
    row.At(button).SetActive(layer.layerName != GameObjectLayer::kBaseLayer);
  return row;
}

void EditorLevelLayers::AddNewLayer() {
  // Counts up from one past the number of layers until a name is free. With three layers it tries
  // "New Layer 4", "Layer New 4", then "New Layer 5".
  for (size_t number = Layers().size() + 1;; ++number) {
    for (const std::string_view words : {"New Layer", "Layer New"}) {
      const std::string name = fmt::format("{} {}", words, number);
      if (CheckAlreadyUsedLayerName(name)) continue;
      // The record goes in before its row. The new layer is visible, but the current layer stays
      // the same.
      Layers().push_back({name, true});
      return RevealRow(AddRow(Layers().back()));
    }
  }
}

void EditorLevelLayers::SelectLayer(Ref<Object> row) {
  // No row is marked before the first selection.
  if (_currActiveButton) _currActiveButton->At<Image>(".").color = kOtherRow;
  _currActiveButton = row;
  row->At<Image>(".").color = kCurrentRow;
  // Assigned from right to left: the engine gets the record's name first, then the text.
  // EditorBrush gives this name to each object it places.
  currLayerText->text = Engine::Instance()->currLevelLayer = RecordOf(*row, Layers()).layerName;
}

void EditorLevelLayers::ToggleLayer(Ref<Object> row) {
  LevelLayer& layer = RecordOf(*row, Layers());
  layer.show = row->At<Toggle>("Toggle").isOn();
  // Objects in the trash are left out here, as EditorTrash::Restore reads the layer's `show` when
  // they come back.
  SwitchEnabledForAllObjectsOnLayer(layer.layerName, layer.show);
}

void EditorLevelLayers::RemoveLayer(Ref<Object> row) {
  // Has to come before the record is removed, since the name is read from that record.
  RemoveAllObjectsFromLayer(RecordOf(*row, Layers()).layerName);
  RemoveWithRecord(*row, Layers());
  if (row != _currActiveButton) return;

  // Set directly, so that the current layer is valid even if no row for the base layer is found.
  currLayerText->text = Engine::Instance()->currLevelLayer = GameObjectLayer::kBaseLayer;
  if (const Ref<Object> base = content->Find(GameObjectLayer::kBaseLayer)) SelectLayer(base);
}

void EditorLevelLayers::ShowSetLayerNameWindow(Ref<Object> row) {
  _editButton = row;
  inputNewLayerName->SetTextSilently(RecordOf(*row, Layers()).layerName);
  newLayerNameWindow->Show();
  // Keeps typed letters from acting as hotkeys. HideSetLayerNameWindow turns them on again, so the
  // window should be closed through it.
  Engine::Instance()->DisableHotkeys();
}

void EditorLevelLayers::HideSetLayerNameWindow() {
  _editButton = {};
  newLayerNameWindow->Hide();
  newLayerNameWindow->At("//ERROR").Hide();
  Engine::Instance()->EnableHotkeys();
}

void EditorLevelLayers::SetLayerNameFromPreset(std::string name) {
  inputNewLayerName->SetText(std::move(name));
}

void EditorLevelLayers::ConfirmNewLayerName() {
  const std::string& name = inputNewLayerName->text();
  if (name.empty()) return;
  // The window stays open with the error shown, and nothing has been changed yet.
  if (CheckAlreadyUsedLayerName(name)) return newLayerNameWindow->At("//ERROR").Show();

  LevelLayer& layer = RecordOf(*_editButton, Layers());
  // The objects are matched by the old name, so they must be renamed before the record is
  // overwritten.
  SetNewLayerNameForAllObjects(layer.layerName, name);
  layer.layerName = name;
  Label(*_editButton, name);
  // Selecting the row again carries the new name to the engine and the toolbar.
  if (_editButton == _currActiveButton) SelectLayer(_editButton);
  HideSetLayerNameWindow();
}

bool EditorLevelLayers::CheckAlreadyUsedLayerName(std::string_view name) const {
  return FindBy(Layers(), &LevelLayer::layerName, name) != nullptr;
}

void EditorLevelLayers::SwitchEnabledForAllObjectsOnLayer(std::string_view name, bool shown) {
  for (const Ref<GameObjectLayer> placed : PlacedOn(name)) placed->object().SetActive(shown);
}

void EditorLevelLayers::RemoveAllObjectsFromLayer(std::string_view name) {
  for (const Ref<GameObjectLayer> placed : PlacedOrTrashedOn(name)) {
    // A trashed object also has a row in the trash window, which must not outlive it.
    if (const Ref<EditorTrash> trash = placed->Get<EditorTrash>()) RemoveRow(trash->currTrashFab->object());
    placed->object().Destroy();
  }
}

void EditorLevelLayers::SetNewLayerNameForAllObjects(std::string_view oldName, const std::string& newName) {
  for (const Ref<GameObjectLayer> placed : PlacedOrTrashedOn(oldName)) {
    // Trashed objects are renamed too, or Restore would not find their layer later.
    placed->currentLayer = newName;
    if (const Ref<EditorTrash> trash = placed->Get<EditorTrash>()) trash->currTrashFab->SetLayer(newName);
  }
}

}  // namespace vt
