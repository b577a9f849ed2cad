/*
 * Ties quests to the searchable list: the overrides count, fill, open and swap rows, while
 * _currQuest keeps the row under edit until the window closes.
 */
#pragma once

#include "editor/inspector/form.h"
#include "editor/resources/searchable_list.h"
#include "game/state/level_quest.h"

namespace vt {

/// Edits the project's quests.
class EditorQuests : public Form<LevelQuest, SearchableList> {
public:
  static void Describe(Schema<EditorQuests>& schema);

  EditorQuests() : Form("Quests") {}

  void AddNewQuest();
  void ShowQuestEditor(Object& row);
  void UpdateQuestEditor() { Redraw(); }
  void HideQuestEditor() { HideWindow(); }
  void ButtonDelete();

  void SetQuestText(std::string text);
  void SetQuestTextToComplete(std::string text);
  void SetTargetProgress();

private:
  int Count() const override;
  void FillRow(Object& row) override;
  void Open(Object& row) override { ShowQuestEditor(row); }
  // HideWindow calls this after the window has hidden, and Reload closes the window first, so no
  // reference to a replaced row is kept here.
  void Forget() override { _currQuest = {}; }
  bool Swap(int first, int second) override;

  LevelQuest& Edited() const override;
  void Fill() override;
  int ChosenLanguage() const;

  Ref<Object> _currQuest;  ///< The row being edited.
};

}  // namespace vt
