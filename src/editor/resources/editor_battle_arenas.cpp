/*
 * Lists the level's battle arenas and edits one of them in a window. ShowEditor sets _currArena,
 * which Fill and the setters use unchecked, and then redraws the fields and the sections. Text
 * members are bound to their inputs in Describe, while the two numbers are shown and read by code
 * of their own.
 */
#include "editor/resources/editor_battle_arenas.h"

#include "editor/frame/engine.h"
#include "editor/resources/typed_number.h"
#include "runtime/ui/input_field.h"
#include "runtime/ui/text.h"

namespace vt {

void EditorBattleArenas::Describe(Schema<EditorBattleArenas>& schema) {
  using Self = EditorBattleArenas;
  // Content knows these two members by other names, "UiFab" and "editorWindow".
  schema.Base<SearchableList>().Field<&Self::fab>("UiFab").Field<&Self::window>("editorWindow");
  schema.Field<&Self::arenasParent>("arenasParent").Method<&Self::AddNewArena>("AddNewArena");
  schema.Method<&Self::HideEditor>("HideEditor").Method<&Self::ButtonDelete>("ButtonDelete");
  Controls(schema)
      .Bind<&BattleArena::arenaIdent>("MAIN/Ident/Input", "SetIdent")
      .Setter<&Self::SetConstructionCurrency>("SetConstructionCurrency")
      .Setter<&Self::SetStartTime>("SetStartTime")
      .Bind<&BattleArena::startArenaCustomEvent>("MAIN/StartEvent/Input", "SetStartArenaCustomEvent")
      .Bind<&BattleArena::beginBattleArenaCustomEvent>("MAIN/BeginBattleEvent/Input",
                                                       "SetBattleBeginCustomEvent")
      .Bind<&BattleArena::victoryArenaCustomEvent>("MAIN/VictoryEvent/Input", "SetVictoryCustomEvent");
  DescribeSections(schema);
}

void EditorBattleArenas::Reload() {
  ObjectList::Reload();
  // Emptied first, so that a second reload does not list the objects twice.
  allObjects.clear();
  for (const Object& holder : Engine::Instance()->levelParent->children()) {
    // Placed objects stand one level below the holders, and those without a GameObjectLayer are
    // skipped.
    for (const Object& placed : holder.children()) {
      if (const Ref<GameObjectLayer> identity = placed.Get<GameObjectLayer>()) allObjects.push_back(identity);
    }
  }
}

void EditorBattleArenas::FillRow(Object& row) {
  const Ref<Object> listed = ObjectOf(row);
  // A row without an object is left as it is.
  if (!listed) return;
  Label(row, listed->name);
  row.At<Text>("_enemies").text = fmt::format("Enemies: {}", listed->At<BattleArena>(".").enemies.size());
}

void EditorBattleArenas::UpdateEnemiesCount() {
  for (Object& row : content->children()) FillRow(row);
}

void EditorBattleArenas::AddNewArena() {
  auto listed = std::make_unique<Object>(NextIdent("arena_"));
  // The arena is added and named before the object is handed over, since FillRow reads its
  // enemies.
  listed->Add<BattleArena>().arenaIdent = listed->name;
  Append(std::move(listed));
}

void EditorBattleArenas::ShowEditor(BattleArena& arena) {
  _currArena = arena;
  UpdateEditor();
  ShowWindow();
}

void EditorBattleArenas::UpdateEditor() {
  Redraw();
  UpdateSections();
}

void EditorBattleArenas::HideEditor() {
  // The arena may have gained or lost enemies while it was edited.
  UpdateEnemiesCount();
  HideWindow();
}

void EditorBattleArenas::Fill() {
  Line("MAIN/StartCurrency/Input").Show(_currArena->startConstructionCurrency);
  Line("MAIN/TimeToStart/Input").Show(ToText(_currArena->timeToStart));
  // The object takes its name from the ident, and it has to do so before FillRow, which labels the
  // row with that name.
  _currArena->object().name = _currArena->arenaIdent;
  FillRow(RowOf(_currArena->object()));
}

void EditorBattleArenas::SetConstructionCurrency() {
  ReadNumber(InWindow<InputField>("MAIN/StartCurrency/Input"), _currArena->startConstructionCurrency);
}

void EditorBattleArenas::SetStartTime() {
  // Text that is no number leaves the old time in place, while "90" is stored as 90.0.
  if (const auto seconds = ToInt(InWindow<InputField>("MAIN/TimeToStart/Input").text()))
    _currArena->timeToStart = static_cast<float>(*seconds);
}

}  // namespace vt
