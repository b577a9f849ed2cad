/*
 * Lists the level's ambient colours as rows, edits one of them in a panel and lights the scene
 * with the current one. ColorOf leads from a row to its record in the level, and FillRow copies
 * the record back into the row. SelectColor keeps the row's mark, the level's current name and the
 * scene's light together. ShowColorEditor must come before removing or changing a colour, as those
 * steps use _currColorEdit unchecked.
 */
#include "editor/resources/editor_ambience_color.h"

#include "editor/frame/engine.h"
#include "editor/inspector/color_picker.h"
#include "game/world/floor/level_engine.h"
#include "runtime/render/render_scene.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/image.h"
#include "runtime/ui/input_field.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

constexpr Color kNewColor{0, 0.5f, 0.5f, 1};

LevelEngine& Level() { return Engine::Instance()->level(); }

LevelAmbienceColor& ColorOf(const Object& row) { return RecordOf(row, Level().ambienceColors); }

bool IsCurrent(const Object& row) { return row.At("_active").active(); }

}  // namespace

void EditorAmbienceColor::Describe(Schema<EditorAmbienceColor>& schema) {
  using Self = EditorAmbienceColor;
  schema.Base<RowList>().Field<&Self::editorPanel>("editorPanel").Field<&Self::inputIdent>("inputIdent");
  schema.Field<&Self::colorPicker>("colorPicker").Field<&Self::background>("background");
  schema.Field<&Self::surroundings>("surroundings");
  schema.Method<&Self::AddNewColor>("AddNewColor").Method<&Self::SelectColor>("SelectColor");
  schema.Method<&Self::ShowColorEditor>("ShowColorEditor").Method<&Self::HideColorEditor>("HideColorEditor");
  schema.Method<&Self::RemoveColor>("RemoveColor").Method<&Self::SetAmbienceIdent>("SetAmbienceIdent");
  schema.Method<&Self::SetAmbienceColor>("SetAmbienceColor");
}

int EditorAmbienceColor::Count() const { return static_cast<int>(Level().ambienceColors.size()); }

void EditorAmbienceColor::FillRow(Object& row) {
  const LevelAmbienceColor& ambience = ColorOf(row);
  row.At<Text>("_name").text = row.name = ambience.colorIdent;
  row.At<Image>("_color").color = ambience.color;
}

void EditorAmbienceColor::Reload() {
  // Closed first, because the edited row belongs to the list that is about to be reloaded.
  HideColorEditor();
  RowList::Reload();
  for (Object& row : content->children()) {
    // If no row has the level's current name, none is selected and the light stays as it is.
    if (row.name == Level().currAmbienceColorIdent) return SelectColor(row);
  }
}

void EditorAmbienceColor::AddNewColor() {
  Level().ambienceColors.push_back({NextIdent("color_"), kNewColor});
  AddRow();
}

void EditorAmbienceColor::SelectColor(Ref<Object> row) {
  // Sets the mark on this row and clears it on the others in one pass.
  for (Object& other : content->children()) other.At("_active").SetActive(row == &other);
  Level().currAmbienceColorIdent = ColorOf(*row).colorIdent;
  RenderScene::Get().ambient = ColorOf(*row).color;
}

void EditorAmbienceColor::ShowColorEditor(Ref<Object> row) {
  // Makes the edited colour current, so that changes to it show in the level at once.
  SelectColor(row);
  _currColorEdit = row;
  const LevelAmbienceColor& ambience = ColorOf(*row);
  inputIdent->SetTextSilently(ambience.colorIdent);
  colorPicker->SetColorSilently(ambience.color);
  // The base colour can be tinted, but neither renamed nor removed.
  const bool fixed = ambience.colorIdent == LevelAmbienceColor::kBase;
  inputIdent->object().SetActive(!fixed);
  editorPanel->At("ButtonRemove").SetActive(!fixed);

  ShowSurroundings(false);
  editorPanel->Show();
  Engine::Instance()->DisableGlobalLight();
  Engine::Instance()->DisableHotkeys();
}

void EditorAmbienceColor::HideColorEditor() {
  // Reload and OnDisable call this with no editor open too. Going on then would turn on hotkeys
  // that something else may have turned off.
  if (!editorPanel->active()) return;
  ShowSurroundings(true);
  editorPanel->Hide();
  _currColorEdit = {};
  Engine::Instance()->EnableHotkeys();
}

void EditorAmbienceColor::ShowSurroundings(bool shown) {
  for (const Ref<Object> other : surroundings) other->SetActive(shown);
  for (const char* bar : {"Header", "MiniToolbar"}) Engine::Instance()->At(bar).SetActive(shown);
  background->SetEnabled(shown);
}

void EditorAmbienceColor::RemoveColor() {
  if (ColorOf(*_currColorEdit).colorIdent == LevelAmbienceColor::kBase) return;
  // Comes before hiding the editor, which forgets the row.
  RemoveWithRecord(*_currColorEdit, Level().ambienceColors);
  HideColorEditor();
  // ShowColorEditor had made the removed colour current, so the first one left takes its place.
  if (Count() > 0) SelectColor(content->Child(0));
}

void EditorAmbienceColor::SetAmbienceIdent(std::string ident) {
  LevelAmbienceColor& ambience = ColorOf(*_currColorEdit);
  // The base name is reserved: the input goes back to the colour's present name.
  if (ident == LevelAmbienceColor::kBase) return inputIdent->SetTextSilently(ambience.colorIdent);
  ambience.colorIdent = std::move(ident);
  ShowEdit();
}

void EditorAmbienceColor::SetAmbienceColor(Color color) {
  ColorOf(*_currColorEdit).color = color;
  ShowEdit();
}

void EditorAmbienceColor::ShowEdit() {
  FillRow(*_currColorEdit);
  // IsCurrent reads the row's mark and not the name, so a colour just renamed still counts as
  // current, and SelectColor then stores its new name in the level.
  if (IsCurrent(*_currColorEdit)) SelectColor(_currColorEdit);
}

}  // namespace vt
