/*
 * Lists one category of the level's objects, filters it by name and draws it with a small set of
 * reused rows. Selecting a category copies its children into `_entries`; the search then fills
 * `_matches` with indices into them, so the two must be renewed together. `ShowRows` runs after
 * each search and in each late frame, and gives the rows in view their entries. The list is a
 * snapshot, so each row checks whether its object is still in place.
 */
#include "editor/inspector/hierarchy_window.h"

#include "editor/frame/camera_editor.h"
#include "editor/frame/engine.h"
#include "editor/frame/resources_panel.h"
#include "editor/inspector/inspector.h"
#include "editor/placement/editor_brush.h"
#include "editor/placement/editor_level_layers.h"
#include "runtime/core/lists.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/groups.h"
#include "runtime/ui/input_field.h"
#include "runtime/ui/scroll_view.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

constexpr Vec3 kFindOffset{0, 6, 6};  ///< In the object's own frame.
constexpr float kRowGap = 2;
constexpr float kGoneOpacity = 0.35f;

}  // namespace

void HierarchyItemFab::Describe(Schema<HierarchyItemFab>& schema) {
  schema.Method<&HierarchyItemFab::Select>("Select").Method<&HierarchyItemFab::ButtonFind>("ButtonFind");
}

void HierarchyItemFab::Show(Ref<Object> target, Ref<Object> holder, const std::string& name) {
  // An object that was moved to another parent counts as gone, just like one that no longer
  // exists. The row then keeps the listed name but shows "deleted", is faded and ignores clicks.
  targetGo = target && target->parent() == holder ? target : nullptr;
  object().name = At<Text>("Text").text = name;
  At<Text>("_id").text = targetGo ? ToText(targetGo->Get<GameObjectLayer>()->objectId) : "deleted";
  At("_active").SetActive(Contains(Inspector::Selection(), targetGo));
  Get<OpacityGroup>()->opacity = targetGo ? 1 : kGoneOpacity;
}

void HierarchyItemFab::Select() const {
  if (targetGo) Engine::Instance()->SetSelector(targetGo);
}

void HierarchyItemFab::ButtonFind() const {
  if (!targetGo) return;
  CameraEditor& camera = *Engine::Instance()->cameraEditor;
  Object& rig = camera.object();
  // The offset is turned with the object, so the view depends on its heading. The rig must be
  // moved before `LookAt`, which aims from where it stands, and the camera is initialised only
  // after both.
  rig.SetPosition(targetGo->ToWorld(rig.Child(0).localPosition() + kFindOffset));
  rig.LookAt(targetGo->position());
  camera.Initialize();
}

void HierarchyWindow::Describe(Schema<HierarchyWindow>& schema) {
  using Self = HierarchyWindow;
  schema.Field<&Self::contentPanel>("contentPanel").Field<&Self::content>("content");
  schema.Field<&Self::inputSearch>("inputSearch").Field<&Self::hierarchyFab>("hierarchyFab");
  schema.Field<&Self::headerButton>("headerButton");
  schema.Method<&Self::ButtonShowHide>("ButtonShowHide").Method<&Self::HideWindow>("HideWindow");
  schema.Method<&Self::SelectCategory>("SelectCategory")
      .Method<&Self::ChangeInputSearch>("ChangeInputSearch");
}

void HierarchyWindow::ButtonShowHide() { object().active() ? HideWindow() : OpenWindow(); }

void HierarchyWindow::OpenWindow() {
  // The counts are refreshed only here, on opening.
  UpdateWindow();
  object().Show();
  Engine::Instance()->brush->ClearBrush();
  Engine::Instance()->levelLayersPanel->HideWindow();
  Engine::Instance()->resourcesPanel->HidePanel();
  headerButton->At("_active").Show();
}

void HierarchyWindow::HideWindow() {
  object().Hide();
  // An empty name unmarks the buttons and drops the lists, and it also stops `ShowRows`.
  MarkCategory({});
  contentPanel->Hide();
  headerButton->At("_active").Hide();
}

void HierarchyWindow::UpdateWindow() const {
  // A button's object name doubles as the name of the holder under `levelParent`, so the two must
  // match.
  for (const Object& button : At("CATEGORY").children())
    button.At<Text>("_count").text = ToText(Engine::Instance()->levelParent->At(button.name).childCount());
}

void HierarchyWindow::MarkCategory(std::string_view name) {
  currCategory = name;
  for (const Object& button : At("CATEGORY").children()) button.At("_active").SetActive(button.name == name);
  _entries.clear();
  _matches.clear();
}

void HierarchyWindow::SelectCategory(std::string_view name) {
  MarkCategory(name);
  for (Object& placed : Engine::Instance()->levelParent->At(name).children())
    _entries.push_back({placed, placed.name});
  // Silent, so that clearing the old search does not start one of its own; the call below runs it
  // once, when the entries and the panel are ready.
  inputSearch->SetTextSilently({});
  contentPanel->Show();
  ChangeInputSearch();
}

void HierarchyWindow::ChangeInputSearch() {
  const std::string wanted = ToLower(inputSearch->text());
  _matches.clear();
  for (int index = 0; index < std::ssize(_entries); ++index) {
    // Case is ignored and any part of the name may match: "box" finds "ToolBox". An empty search
    // is found in each name, so it lets all entries through.
    if (ToLower(_entries[index].name).find(wanted) != std::string::npos) _matches.push_back(index);
  }
  // The content is as tall as the full list, though few rows exist: 50 matches at a pitch of 32
  // give 1600.
  content->size.y = RowPitch() * static_cast<float>(_matches.size());
  content->object().GetInParents<ScrollView>()->SetProgress(0);
  ShowRows();
}

float HierarchyWindow::RowPitch() const { return hierarchyFab->Get<Rect>()->size.y + kRowGap; }

void HierarchyWindow::ShowRows() const {
  if (currCategory.empty()) return;
  Object& rows = content->object();
  const ScrollView::Extent view = rows.GetInParents<ScrollView>()->Measure();
  const int first = static_cast<int>(view.offset / RowPitch());
  // One more at either end, for those that are partly in view.
  while (rows.childCount() < static_cast<int>(view.viewport / RowPitch()) + 2)
    Instantiate(*hierarchyFab, rows);

  const Ref<Object> holder = Engine::Instance()->levelParent->At(currCategory);
  // `line` advances only for rows that are filled, so once the matches run out, the remaining rows
  // are all hidden.
  for (int line = first; Object & row : rows.children()) {
    row.SetActive(line < std::ssize(_matches));
    if (!row.active()) {
      row.name = hierarchyFab->name;
      continue;
    }
    const Entry& entry = _entries[_matches[line]];
    row.Get<HierarchyItemFab>()->Show(entry.object, holder, entry.name);
    row.Get<Rect>()->position.y = -RowPitch() * static_cast<float>(line++);
  }
}

}  // namespace vt
