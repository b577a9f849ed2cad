#pragma once

#include <string>

#include "game/kit/localisation/qolt_localizator_text_list.h"

namespace vt {

/// A quest. Every change shows on the HUD's quest panel, and its end can set off a story event.
struct LevelQuest {
  enum class QuestType { MainQuest, SideQuest };
  enum class QuestStatus { Unknown, Accepted, ReadyToComplete, Completed, Failed };

  static void Describe(Schema<LevelQuest>& schema);

  void AcceptQuest();
  /// At its target a main quest is completed, and a side quest waits to be handed in.
  void AddQuestProgress(int value);
  void SetQuestReadyToComplete();
  void SetQuestCompleted() { End(QuestStatus::Completed, eventAfterComplete); }
  void SetQuestFailed() { End(QuestStatus::Failed, eventAfterFailed); }

  /// Accepted and not yet ended.
  bool IsUnderWay() const {
    return questStatus == QuestStatus::Accepted || questStatus == QuestStatus::ReadyToComplete;
  }
  std::string GetQuestText() const;

  std::string questIdent;
  int currProgress = 0;
  QOLTLocalizatorTextList questText;
  QOLTLocalizatorTextList questTextToComplete;
  QuestType questType = QuestType::MainQuest;
  QuestStatus questStatus = QuestStatus::Unknown;
  int targetProgress = 1;
  std::string eventAfterComplete;
  std::string eventAfterFailed;

private:
  void End(QuestStatus status, const std::string& event);
};

}  // namespace vt
