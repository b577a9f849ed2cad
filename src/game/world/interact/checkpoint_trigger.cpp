#include "game/world/interact/checkpoint_trigger.h"

#include "game/interface/hud/game_ui.h"
#include "game/state/audio_engine.h"
#include "game/state/saves/load_game_module.h"
#include "game/state/saves/save_game_module.h"
#include "runtime/scene/scene.h"

namespace vt {

void CheckpointTrigger::Describe(Schema<CheckpointTrigger>& schema) {
  schema.Base<InteractObject>().Field<&CheckpointTrigger::activateClip>("activateClip");
}

void CheckpointTrigger::PrepareObject() { object().Child(0).Hide(); }

// A floor starts with the hero at its arrival point, and learns only a moment later what he has used before.
Routine CheckpointTrigger::ActivateOnceRestored() {
  while (!LoadGameModule::Instance()->FloorIsRestored()) co_await NextFrame();
  if (!_alreadyUsed) OnInteract();
}

void CheckpointTrigger::OnInteract() {
  SetUsed();  // First, or loading this save would save again.
  if (!SaveGameModule::Instance()->SaveGame(SaveGameModule::kCheckpointSlot)) return;
  GameUI::Instance()->At("Main/CheckPointInformer").Show();
  AudioEngine::Instance()->PlaySound(activateClip);
}

}  // namespace vt
