/*
 * Moves a quest through its stages and keeps the quests panel in step. Progress that falls short
 * only updates the informer; on reaching the target, a side quest becomes ready to complete, while
 * other types are completed at once. End sets the closing status, clears the panel and sends the
 * event.
 */
#include "game/state/level_quest.h"

#include "game/interface/hud/game_ui.h"
#include "game/interface/hud/quests_panel.h"
#include "game/world/floor/level_engine.h"
#include "runtime/scene/schema.h"

namespace vt {
namespace {

QuestsPanel& Panel() { return *GameUI::Instance()->questsPanel; }

}  // namespace

void LevelQuest::Describe(Schema<LevelQuest>& schema) {
  schema.Field<&LevelQuest::questIdent>("questIdent").Field<&LevelQuest::questType>("questType");
  schema.Field<&LevelQuest::questText>("questText")
      .Field<&LevelQuest::questTextToComplete>("questTextToComplete");
  schema.Field<&LevelQuest::targetProgress>("targetProgress");
  schema.Field<&LevelQuest::eventAfterComplete>("eventAfterComplete");
  schema.Field<&LevelQuest::eventAfterFailed>("eventAfterFailed");
}

void LevelQuest::AcceptQuest() {
  questStatus = QuestStatus::Accepted;
  Panel().ShowQuestInformer(*this, true);
}

void LevelQuest::AddQuestProgress(int value) {
  // Capped at the target: 4 of 5 plus 3 gives 5.
  currProgress = std::min(currProgress + value, targetProgress);
  if (currProgress < targetProgress)
    Panel().UpdateInformer(*this);
  else if (questType == QuestType::SideQuest)
    SetQuestReadyToComplete();
  else
    SetQuestCompleted();
}

void LevelQuest::SetQuestReadyToComplete() {
  // Set before the panel is called, since GetQuestText chooses its text by the status.
  questStatus = QuestStatus::ReadyToComplete;
  Panel().RemoveInformer(questIdent);
  Panel().ShowQuestInformer(*this, true);
}

void LevelQuest::End(QuestStatus status, const std::string& event) {
  questStatus = status;
  Panel().RemoveInformer(questIdent);
  // Sent last, so that whatever the event sets off finds the quest ended and its informer removed.
  LevelEngine::SendEvent(event);
}

std::string LevelQuest::GetQuestText() const {
  if (questStatus == QuestStatus::ReadyToComplete) return questTextToComplete.GetLocalizationText();
  const std::string& task = questText.GetLocalizationText();
  // The counter appears only for several steps: 2 of 5 adds "[2/5]", while a target of 1 shows the
  // task alone.
  return targetProgress > 1 ? fmt::format("{} [{}/{}]", task, currProgress, targetProgress) : task;
}

}  // namespace vt
