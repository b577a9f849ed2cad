#pragma once

#include "game/state/saves/level_save_file.h"
#include "runtime/scene/object.h"

namespace vt {

/// The two trails of arrows that lead the hero to the rescue zone and out of it again.
class Floor1TutorialArrows : public Component, public SavedSpecialObject {
public:
  static void Describe(Schema<Floor1TutorialArrows>& schema);

  void ArrowsFromElevatorToHubSetActive(bool shown) { fromElevatorToHub->SetActive(shown); }
  void ArrowsFromHubToFirstMonitorSetActive(bool shown) { fromHubToFirstMonitor->SetActive(shown); }

  void WriteSave(LevelSaveFile::Special& record) const override;
  void RestoreSave(const LevelSaveFile::Special& record) override;

  Ref<Object> fromElevatorToHub;
  Ref<Object> fromHubToFirstMonitor;
};

}  // namespace vt
