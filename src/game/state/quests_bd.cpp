/*
 * Finds quests by ident. The operations in the header go through GetQuest, so an unknown ident
 * stops them before a quest is touched.
 */
#include "game/state/quests_bd.h"

#include "runtime/core/lists.h"
#include "runtime/scene/schema.h"

namespace vt {

void QuestsBD::Describe(Schema<QuestsBD>& schema) {
  schema.Field<&QuestsBD::bd>("bd");
  schema.Method<&QuestsBD::AcceptQuest>("AcceptQuest")
      .Method<&QuestsBD::AddQuestProgress>("AddQuestProgress");
  schema.Method<&QuestsBD::GetQuestStatus>("GetQuestStatus");
}

void QuestsBD::AddQuestProgress(std::string_view ident, int value) {
  LevelQuest& quest = GetQuest(ident);
  // Progress for a quest that is not accepted yet, waits to be handed in or has ended is dropped
  // without an error.
  if (quest.questStatus == LevelQuest::QuestStatus::Accepted) quest.AddQuestProgress(value);
}

LevelQuest& QuestsBD::GetQuest(std::string_view ident) {
  LevelQuest* quest = FindQuest(ident);
  if (!quest) Fail("there is no quest \"{}\"", ident);
  return *quest;
}

LevelQuest* QuestsBD::FindQuest(std::string_view ident) { return FindBy(bd, &LevelQuest::questIdent, ident); }

}  // namespace vt
