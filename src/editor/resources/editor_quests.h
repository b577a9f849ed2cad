#pragma once

#include "editor/resources/searchable_list.h"

namespace vt {

struct LevelQuest;

/// Edits the project's quests.
class EditorQuests : public SearchableList {
public:
  static void Describe(Schema<EditorQuests>& schema);

  EditorQuests() : SearchableList("Quests") {}

  void AddNewQuest();
  void ShowQuestEditor(Object& row);
  void UpdateQuestEditor();
  void HideQuestEditor() { HideWindow(); }
  void ButtonDelete();

  void SwitchLocalization() { UpdateQuestEditor(); }
  void SetIdent(std::string ident);
  void SetQuestType(int value);
  void SetQuestText(std::string text);
  void SetQuestTextToComplete(std::string text);
  void SetTargetProgress();
  void SetEventAfterComplete(std::string name);

private:
  int Count() const override;
  void FillRow(Object& row) override;
  void Open(Object& row) override { ShowQuestEditor(row); }
  void Forget() override { _currQuest = {}; }
  bool Swap(int first, int second) override;

  LevelQuest& Quest() const;
  int ChosenLanguage() const;

  Ref<Object> _currQuest;  ///< The row being edited.
};

}  // namespace vt
