/*
 * Keeps a conversation's three node lists and ties their lines to speakers in the scene.
 * PrepareDialogue takes each list from Branch and stores what FindSpeaker returns, so the speakers
 * must be in place before it runs.
 */
#include "game/world/npc/dialogue.h"

#include <algorithm>

#include "game/world/npc/npc.h"
#include "runtime/scene/scene.h"

namespace vt {

void Dialogue::Describe(Schema<Dialogue>& schema) {
  schema.Field<&Dialogue::ident>("ident").Field<&Dialogue::dialogueNodes>("dialogueNodes");
  schema.Field<&Dialogue::repeatDialogueNodes>("repeatDialogueNodes");
  schema.Field<&Dialogue::thirdBranchNodes>("thirdBranchNodes");
}

std::vector<DialogueNode>& Dialogue::Branch(int number) {
  switch (number) {
    case 0: return dialogueNodes;
    case 1: return repeatDialogueNodes;
    case 2: return thirdBranchNodes;
  }
  Fail("a dialogue has no branch {}", number);
}

void Dialogue::PrepareDialogue() {
  for (int branch = 0; branch < kBranchCount; ++branch) {
    for (DialogueNode& node : Branch(branch)) {
      if (node.IsOpponentLine()) node.opponentGo = FindSpeaker(node.opponentIdent);
    }
  }
}

// Looks at the first branch alone. An empty one counts as a monologue too.
bool Dialogue::IsMonologue() const {
  return std::ranges::none_of(dialogueNodes, &DialogueNode::IsOpponentLine);
}

Routine Dialogue::UseNodeWithDelay(DialogueNode node) {
  ++_eventsDue;
  co_await Seconds(node.useNodeAfterTime);
  // Lowered before the event goes out, so whatever the event sets off no longer finds this one
  // counted in HasEventDue.
  --_eventsDue;
  if (node.nodeAction == DialogueNode::NodeAction::TriggerEvent) node.CallNodeEvent();
}

// The first match wins if an ident occurs twice. Without a match the result is an empty Ref, which
// the line then keeps as its opponentGo.
Ref<Object> Dialogue::FindSpeaker(std::string_view npcIdent) const {
  // The story's own cast comes before the people placed in the editor.
  for (const std::string_view group : {"../../SPECIAL", "../../INTERACT"}) {
    for (Object& candidate : At(group).children()) {
      const Ref<Npc> npc = candidate.Get<Npc>();
      if (npc && npc->ident == npcIdent) return candidate;
    }
  }
  return {};
}

}  // namespace vt
