#include "game/story/floor0/npc_kesh_logic.h"

#include "game/interface/hud/game_ui.h"
#include "game/interface/windows/dialogue_parser.h"
#include "game/state/quests_bd.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

using Status = LevelQuest::QuestStatus;

Status HelpStatus() { return QuestsBD::Instance()->GetQuestStatus("kesh_help"); }

}  // namespace

void NpcKeshLogic::Describe(Schema<NpcKeshLogic>& schema) {
  schema.Method<&NpcKeshLogic::OnNpcInteract>("OnNpcInteract");
}

void NpcKeshLogic::OnStart() {
  if (HelpStatus() == Status::Completed) object().Hide();
}

void NpcKeshLogic::OnNpcInteract() {
  DialogueParser& dialogues = *GameUI::Instance()->dialogueParser;
  switch (HelpStatus()) {
    case Status::Accepted: return dialogues.StartDialogue("kesh2", 1);
    case Status::ReadyToComplete: return dialogues.StartDialogue("kesh2", 0);
    case Status::Completed: return dialogues.StartDialogue("kesh3", 0);
    default: return;
  }
}

}  // namespace vt
