#pragma once

#include "game/world/interact/interact_object.h"

namespace vt {

/// A quest object: using it advances a quest or starts a dialogue, and then it is gone.
class SpecialItem : public InteractObject {
public:
  enum class InteractAction { Custom, AddQuestProgress, StartDialogue };

  static void Describe(Schema<SpecialItem>& schema);

  void OnInteract() override;
  void SetUsed() override;

  InteractAction interactAction = InteractAction::AddQuestProgress;
  bool setUsedAfterInteract = true;
  std::string questIdent;
  int questProgressValue = 1;
  std::string dialogueIdent;
};

}  // namespace vt
