#pragma once

#include <vector>

#include "game/world/npc/dialogue_node.h"
#include "runtime/scene/routine.h"

namespace vt {

/// A conversation of the floor, in three branches: the first talk, the repeat and one more.
class Dialogue : public Component {
public:
  static void Describe(Schema<Dialogue>& schema);

  static constexpr int kBranchCount = 3;

  /// Throws for a number that is no branch's.
  std::vector<DialogueNode>& Branch(int number);

  /// Links each opponent's line to its speaker. Runs once, when the floor is built.
  void PrepareDialogue();
  /// Whether the hero has the first talk to himself.
  bool IsMonologue() const;
  /// Sends an event node's event after its delay, whatever has become of the talk by then.
  Routine UseNodeWithDelay(DialogueNode node);
  /// Whether such an event is still to be sent. A save waits for it.
  bool HasEventDue() const { return _eventsDue > 0; }

  std::string ident;
  std::vector<DialogueNode> dialogueNodes;
  std::vector<DialogueNode> repeatDialogueNodes;
  std::vector<DialogueNode> thirdBranchNodes;

private:
  Ref<Object> FindSpeaker(std::string_view npcIdent) const;

  int _eventsDue = 0;
};

}  // namespace vt
