/*
 * Edits the quests of questsBD through a list of rows and one window. The window remembers the row
 * and not the quest, and Edited finds the record from it again at each use, so additions to the
 * vector leave no stale pointer. Plain fields are bound to their controls, while the texts pass
 * through the language chosen in the dropdown and the target progress is read as a number.
 */
#include "editor/resources/editor_quests.h"

#include "editor/frame/engine.h"
#include "editor/resources/typed_number.h"
#include "game/state/quests_bd.h"
#include "runtime/ui/dropdown.h"
#include "runtime/ui/input_field.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

std::vector<LevelQuest>& Quests() { return Engine::Instance()->questsBD->bd; }

}  // namespace

void EditorQuests::Describe(Schema<EditorQuests>& schema) {
  using Self = EditorQuests;
  schema.Base<SearchableList>().Field<&Self::fab>("UiFab").Field<&Self::window>("questsEditor");
  schema.Method<&Self::AddNewQuest>("AddNewQuest").Method<&Self::HideQuestEditor>("HideQuestEditor");
  // The language is not stored, so switching it just shows the texts again for the dropdown's new
  // value.
  schema.Method<&Self::ButtonDelete>("ButtonDelete").Method<&Self::UpdateQuestEditor>("SwitchLocalization");
  Controls(schema)
      .Bind<&LevelQuest::questIdent>("IDENT/Input_IDENT", "SetIdent")
      .Bind<&LevelQuest::questType>("TYPE_SELECTOR", "SetQuestType")
      .Bind<&LevelQuest::eventAfterComplete>("EVENT_AFTER_COMPLETE/Input", "SetEventAfterComplete")
      .Setter<&Self::SetQuestText>("SetQuestText")
      .Setter<&Self::SetQuestTextToComplete>("SetQuestTextToComplete")
      .Setter<&Self::SetTargetProgress>("SetTargetProgress");
}

int EditorQuests::Count() const { return static_cast<int>(Quests().size()); }

void EditorQuests::FillRow(Object& row) {
  const LevelQuest& quest = RecordOf(row, Quests());
  Label(row, quest.questIdent);
  // A type that the selector cannot give, written into the file by hand, is kept but not named.
  using enum LevelQuest::QuestType;
  row.At<Text>("_type").text = quest.questType == MainQuest   ? "Main Quest"
                               : quest.questType == SideQuest ? "Side Quest"
                                                              : "";
}

bool EditorQuests::Swap(int first, int second) {
  // Exchanges the stored quests themselves, so a new order of the list is also their order in
  // questsBD.
  std::swap(Quests()[first], Quests()[second]);
  return true;
}

void EditorQuests::AddNewQuest() {
  // The quest is stored before its row is added, because FillRow reads it.
  Quests().push_back({.questIdent = NextIdent("quest_")});
  AddRow();
}

void EditorQuests::ShowQuestEditor(Object& row) {
  // Must be set before the update, which finds the quest through this row.
  _currQuest = row;
  UpdateQuestEditor();
  ShowWindow();
}

void EditorQuests::ButtonDelete() {
  // The row is still needed to find the record, so the removal comes before the window is hidden.
  RemoveWithRecord(*_currQuest, Quests());
  UpdateHead();
  HideQuestEditor();
}

LevelQuest& EditorQuests::Edited() const { return RecordOf(*_currQuest, Quests()); }

// The dropdown's position is the language index itself: the first entry gives index 0.
int EditorQuests::ChosenLanguage() const { return InWindow<Dropdown>("DROPDOWN_LANGUAGE").value(); }

void EditorQuests::Fill() {
  const LevelQuest& quest = Edited();
  Line("QUEST_TEXT/Input").Show(quest.questText.GetTextFromIndex(ChosenLanguage()));
  Line("QUEST_TEXT_TO_COMPLETE/Input").Show(quest.questTextToComplete.GetTextFromIndex(ChosenLanguage()));
  Line("TARGET_PROGRESS/Input").Show(quest.targetProgress);
  // The list row repeats the ident and type, so it is refreshed along with the window.
  FillRow(*_currQuest);
}

void EditorQuests::SetQuestText(std::string text) {
  // Replaces the text of the chosen language and leaves the choice of language to the dropdown, as
  // Fill does when it reads.
  Edited().questText.SetTextViaIndex(ChosenLanguage(), std::move(text));
}

void EditorQuests::SetQuestTextToComplete(std::string text) {
  Edited().questTextToComplete.SetTextViaIndex(ChosenLanguage(), std::move(text));
}

void EditorQuests::SetTargetProgress() {
  ReadNumber(InWindow<InputField>("TARGET_PROGRESS/Input"), Edited().targetProgress);
}

}  // namespace vt
