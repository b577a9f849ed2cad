#include "game/world/interact/checkpoint_trigger.h"

#include "game/interface/hud/game_ui.h"
#include "game/state/audio_engine.h"
#include "game/state/saves/save_game_module.h"
#include "runtime/scene/scene.h"

namespace vt {

void CheckpointTrigger::Describe(Schema<CheckpointTrigger>& schema) {
  schema.Base<InteractObject>().Field<&CheckpointTrigger::activateClip>("activateClip");
}

void CheckpointTrigger::PrepareObject() { object().Child(0).Hide(); }

void CheckpointTrigger::OnHeroEnter() {
  if (!_alreadyUsed) OnInteract();
}

void CheckpointTrigger::OnInteract() {
  SetUsed();  // First, or loading this save would save again.
  if (!SaveGameModule::Instance()->SaveGame(SaveGameModule::kCheckpointSlot)) return;
  GameUI::Instance()->At("Main/CheckPointInformer").Show();
  AudioEngine::Instance()->PlaySound(activateClip);
}

}  // namespace vt
