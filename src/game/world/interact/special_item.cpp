/*
 * Runs an object that starts a dialogue or advances a quest when used, then plays a sound and, if
 * so set, marks itself used and disappears.
 */
#include "game/world/interact/special_item.h"

#include "game/interface/hud/game_ui.h"
#include "game/interface/windows/dialogue_parser.h"
#include "game/state/audio_engine.h"
#include "game/state/quests_bd.h"
#include "runtime/scene/scene.h"

namespace vt {

void SpecialItem::Describe(Schema<SpecialItem>& schema) {
  using T = SpecialItem;
  schema.Base<InteractObject>().Field<&T::interactAction>("interactAction");
  schema.Field<&T::setUsedAfterInteract>("setUsedAfterInteract").Field<&T::dialogueIdent>("dialogueIdent");
  schema.Field<&T::questIdent>("questIdent").Field<&T::questProgressValue>("questProgressValue");
}

void SpecialItem::OnInteract() {
  if (RefuseWhileAttacked()) return;
  // Custom matches neither branch, so such an item only plays the sound and follows
  // setUsedAfterInteract.
  if (interactAction == InteractAction::StartDialogue) {
    GameUI::Instance()->dialogueParser->StartDialogue(dialogueIdent, 0);
  } else if (interactAction == InteractAction::AddQuestProgress) {
    QuestsBD::Instance()->AddQuestProgress(questIdent, questProgressValue);
  }
  AudioEngine::Instance()->PlaySound("QuestItem");
  // With the flag off, the object stays visible and can give its quest progress again on the next
  // use.
  if (setUsedAfterInteract) SetUsed();
}

void SpecialItem::SetUsed() {
  InteractObject::SetUsed();
  object().Hide();
}

}  // namespace vt
