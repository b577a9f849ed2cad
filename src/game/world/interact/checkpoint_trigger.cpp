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

// At the arrival point it would otherwise announce a save that has still to wait for the restored hero.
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
