#pragma once

#include "game/world/interact/interact_object.h"
#include "runtime/audio/sound.h"
#include "runtime/scene/routine.h"

namespace vt {

/// Saves the game the first time that the hero enters it. Its first child shows it in the editor.
class CheckpointTrigger : public InteractObject {
public:
  static void Describe(Schema<CheckpointTrigger>& schema);

  void PrepareObject() override;
  void OnInteract() override;

  Sound activateClip;

private:
  void OnHeroEnter() override { ActivateOnceRestored(); }
  void OnHeroExit() override {}

  Routine ActivateOnceRestored();
};

}  // namespace vt
