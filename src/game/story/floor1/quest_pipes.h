#pragma once

#include "game/story/floor1/story_machine.h"
#include "runtime/audio/sound.h"
#include "runtime/scene/routine.h"

namespace vt {

class TrapPipeSteam;

/// A pipe junction that lacks its valve. Fitting and turning one shuts off the steam that bars the way.
class QuestPipes : public ItemMachine {
public:
  static void Describe(Schema<QuestPipes>& schema);

  void PrepareObject() override;
  void OnInteract() override;
  void OnEndInteract() override;
  void SetUsed() override;

  void ClickOnItem();
  void ClickPullTheValve() { ShutOffSteam(); }

  Sound valveTurnProcess;

  // Found when the floor is built
  Ref<Object> cameraForCutscene;  ///< Its first child watches the two jets.
  Ref<TrapPipeSteam> trapPipe1, trapPipe2;

private:
  Routine FitValve();
  Routine ShutOffSteam();
};

}  // namespace vt
