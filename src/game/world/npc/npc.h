#pragma once

#include "game/world/interact/interact_object.h"
#include "runtime/render/sprite.h"

namespace vt {

class Animator;

/// Someone to talk to, or a voice that speaks in dialogues.
class Npc : public InteractObject {
public:
  /// `Custom` leaves the choice of words to a script on the same object, by the message "OnNpcInteract".
  enum class InteractAction { StartDialogue, Custom };

  static void Describe(Schema<Npc>& schema);

  void OnInteract() override;
  void SetVisible(bool value);
  void SetActiveQuestMarker(bool value);

  std::string ident;                   ///< What dialogue nodes call the speaker.
  std::string npcName;                 ///< The key of the name that the player sees.
  std::string idleAnimation = "Idle";  ///< The animator's trigger at the start.
  InteractAction interactAction = InteractAction::StartDialogue;
  std::string dialogueIdent;

  Sprite dialogueAvatar;
  Ref<Object> dialogueObject;  ///< A live portrait, shown in place of `dialogueAvatar`.
  Ref<Animator> animator;
  Ref<Object> questMarker;

private:
  void OnStart() override;
  bool OffersButton() const override { return canInteract; }
};

}  // namespace vt
