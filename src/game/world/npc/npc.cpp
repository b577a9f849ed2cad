/*
 * Connects a character to the dialogue window and to its own scripts. OnInteract either starts the
 * dialogue named by dialogueIdent or sends a message to the object, which another component there
 * can answer.
 */
#include "game/world/npc/npc.h"

#include "game/interface/hud/game_ui.h"
#include "game/interface/windows/dialogue_parser.h"
#include "runtime/animation/animator.h"
#include "runtime/scene/schema.h"

namespace vt {

void Npc::Describe(Schema<Npc>& schema) {
  schema.Base<InteractObject>().Field<&Npc::ident>("ident").Field<&Npc::npcName>("npcName");
  schema.Field<&Npc::interactAction>("interactAction").Field<&Npc::dialogueIdent>("dialogueIdent");
  schema.Field<&Npc::dialogueAvatar>("dialogueAvatar").Field<&Npc::dialogueObject>("dialogueObject");
  schema.Field<&Npc::animator>("animator").Field<&Npc::idleAnimation>("idleAnimation");
  schema.Field<&Npc::questMarker>("questMarker");
  schema.Method<&Npc::SetVisible>("SetVisible").Method<&Npc::SetActiveQuestMarker>("SetActiveQuestMarker");
}

void Npc::OnInteract() {
  if (interactAction == InteractAction::StartDialogue)
    GameUI::Instance()->dialogueParser->StartDialogue(dialogueIdent, 0);
  else
    object().Send("OnNpcInteract");
}

// Switches the whole object, this component included, and not just the figure.
void Npc::SetVisible(bool value) { object().SetActive(value); }

// Call this only for a character whose questMarker is linked.
void Npc::SetActiveQuestMarker(bool value) { questMarker->SetActive(value); }

void Npc::OnStart() {
  // The animator is optional, since a mere voice has no figure to move.
  if (animator) animator->SetTrigger(idleAnimation);
}

}  // namespace vt
