#pragma once

#include "game/story/floor1/story_machine.h"
#include "runtime/audio/sound.h"
#include "runtime/scene/routine.h"

namespace vt {

/// A backup generator. Pulling its lever is one step of the quest that brings the power back.
class PowerGenerator : public StoryMachine {
public:
  static void Describe(Schema<PowerGenerator>& schema);

  void PrepareObject() override;
  void OnInteract() override;
  void OnEndInteract() override;
  void SetUsed() override;

  void ClickPullTheLever();

  Ref<Object> lever;
  Sound pullAudio;

private:
  bool OffersButton() const override { return !_pulled; }

  Routine PullLever();
  void ShowButtons(bool shown);
  void ShowRunning();

  /// It counts as used, which is what a save records, only once the quest has its step.
  bool _pulled = false;
};

}  // namespace vt
