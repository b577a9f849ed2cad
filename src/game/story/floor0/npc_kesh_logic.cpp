/*
 * Chooses Kesh's dialogue by the status of "kesh_help", read anew at each talk, whereas his hiding
 * is decided only at the start.
 */
#include "game/story/floor0/npc_kesh_logic.h"

#include "game/story/story.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

using Status = LevelQuest::QuestStatus;

}  // namespace

void NpcKeshLogic::Describe(Schema<NpcKeshLogic>& schema) {
  schema.Method<&NpcKeshLogic::OnNpcInteract>("OnNpcInteract");
}

void NpcKeshLogic::OnStart() {
  if (Story::StatusOf("kesh_help") == Status::Completed) object().Hide();
}

void NpcKeshLogic::OnNpcInteract() {
  switch (Story::StatusOf("kesh_help")) {
    case Status::Accepted: return Story::Talk("kesh2", 1);
    case Status::ReadyToComplete: return Story::Talk("kesh2", 0);
    // Reached when the quest was completed during this visit, after `OnStart` had run.
    case Status::Completed: return Story::Talk("kesh3", 0);
    default: return;
  }
}

}  // namespace vt
