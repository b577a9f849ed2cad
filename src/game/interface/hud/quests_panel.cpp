/*
 * Keeps the quest list as child objects, with no separate table beside them. Each informer carries
 * its quest's ident as its name, and FindInformer searches the children by that name for both
 * updates and removal. Showing a quest again therefore means removing its old informer and
 * building a new one.
 */
#include "game/interface/hud/quests_panel.h"

#include "game/state/audio_engine.h"
#include "game/state/level_quest.h"
#include "runtime/animation/clip_player.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/image.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

void Mark(const Object& informer, Color color, std::string_view sign) {
  informer.At<Image>("Icon").color = informer.At<Image>("Mask").color = color;
  informer.At(sign).Show();
}

}  // namespace

void QuestsPanel::Describe(Schema<QuestsPanel>& schema) {
  schema.Field<&QuestsPanel::questFab>("questFab").Field<&QuestsPanel::mainQuestColor>("mainQuestColor");
  schema.Field<&QuestsPanel::sideQuestColor>("sideQuestColor");
  schema.Field<&QuestsPanel::completeQuestColor>("completeQuestColor");
}

void QuestsPanel::ShowQuestInformer(const LevelQuest& quest, bool playAnimation) {
  RemoveInformer(quest.questIdent);
  Object& informer = Instantiate(*questFab, object());
  informer.name = quest.questIdent;
  informer.At<Text>("_text").text = quest.GetQuestText();

  const bool accepted = quest.questStatus == LevelQuest::QuestStatus::Accepted;
  // This is tested before the quest type, so main and side quests look alike once they are ready
  // to complete. A quest in a status other than these two gets no mark.
  if (quest.questStatus == LevelQuest::QuestStatus::ReadyToComplete) {
    Mark(informer, completeQuestColor, "Icon/Complete");
  } else if (accepted && quest.questType == LevelQuest::QuestType::SideQuest) {
    Mark(informer, sideQuestColor, "Icon/?");
  } else if (accepted) {
    Mark(informer, mainQuestColor, "Icon/!");
    // Only an accepted main quest moves to the front, so the newest of them stands first.
    informer.SetSiblingIndex(0);
  }

  if (!playAnimation) return;
  informer.Get<ClipPlayer>()->Play();
  AudioEngine::Instance()->PlaySound("QuestAccept");
}

void QuestsPanel::RemoveInformer(std::string_view questIdent) {
  if (const Ref<Object> informer = FindInformer(questIdent)) informer->Destroy();
}

void QuestsPanel::UpdateInformer(const LevelQuest& quest) {
  const Ref<Object> informer = FindInformer(quest.questIdent);
  if (!informer) return;
  informer->At<Text>("_text").text = quest.GetQuestText();
  informer->Get<ClipPlayer>()->Play("UpdateQuestProgressInformer");
}

// An ident is a designer's free text, so it is never used as a path.
Ref<Object> QuestsPanel::FindInformer(std::string_view questIdent) const {
  for (Object& informer : object().children()) {
    // An informer that has been told to go may still be among the children under the same name.
    // Skipping it keeps an update from reaching the old one instead of its replacement.
    if (informer.name == questIdent && !informer.doomed()) return informer;
  }
  return {};
}

}  // namespace vt
