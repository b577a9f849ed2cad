#pragma once

#include <vector>

#include "game/state/level_quest.h"
#include "runtime/scene/component.h"

namespace vt {

/// The quests of the current game. An operation on an unknown ident throws and changes nothing.
class QuestsBD : public Singleton<QuestsBD> {
public:
  static void Describe(Schema<QuestsBD>& schema);

  void AcceptQuest(std::string_view ident) { GetQuest(ident).AcceptQuest(); }
  /// Counts only while the quest is accepted.
  void AddQuestProgress(std::string_view ident, int value);
  void SetQuestReadyToComplete(std::string_view ident) { GetQuest(ident).SetQuestReadyToComplete(); }
  void SetQuestCompleted(std::string_view ident) { GetQuest(ident).SetQuestCompleted(); }
  void SetQuestFailed(std::string_view ident) { GetQuest(ident).SetQuestFailed(); }
  LevelQuest::QuestStatus GetQuestStatus(std::string_view ident) { return GetQuest(ident).questStatus; }

  LevelQuest& GetQuest(std::string_view ident);
  /// Null for an unknown ident.
  LevelQuest* FindQuest(std::string_view ident);

  std::vector<LevelQuest> bd;
};

}  // namespace vt
