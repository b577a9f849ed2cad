#pragma once

#include "game/world/interact/interact_object.h"
#include "runtime/audio/sound.h"

namespace vt {

/// Saves the game the first time that the hero enters it. Its first child shows it in the editor.
class CheckpointTrigger : public InteractObject {
public:
  static void Describe(Schema<CheckpointTrigger>& schema);

  void PrepareObject() override;
  void OnInteract() override;

  Sound activateClip;

private:
  void OnHeroEnter() override;
  void OnHeroExit() override {}
};

}  // namespace vt
