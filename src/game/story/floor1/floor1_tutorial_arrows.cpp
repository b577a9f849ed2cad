/*
 * Switches two trails of arrows for the floor's beats and carries them through a level save:
 * WriteSave notes whether each is active, and RestoreSave puts that back through the same setters
 * the beats use.
 */
#include "game/story/floor1/floor1_tutorial_arrows.h"

#include "runtime/scene/schema.h"

namespace vt {

void Floor1TutorialArrows::Describe(Schema<Floor1TutorialArrows>& schema) {
  using T = Floor1TutorialArrows;
  schema.Field<&T::fromElevatorToHub>("fromElevatorToHub");
  schema.Field<&T::fromHubToFirstMonitor>("fromHubToFirstMonitor");
  schema.Method<&T::ArrowsFromElevatorToHubSetActive>("ArrowsFromElevatorToHubSetActive");
  schema.Method<&T::ArrowsFromHubToFirstMonitorSetActive>("ArrowsFromHubToFirstMonitorSetActive");
}

void Floor1TutorialArrows::WriteSave(LevelSaveFile::Special& record) const {
  record.fromElevatorToHub = fromElevatorToHub->active();
  record.fromHubToFirstMonitor = fromHubToFirstMonitor->active();
}

void Floor1TutorialArrows::RestoreSave(const LevelSaveFile::Special& record) {
  // The test is for a stored value, not for true: a stored false hides the trail, while a record
  // without a value leaves it as the scene has it.
  if (record.fromElevatorToHub) ArrowsFromElevatorToHubSetActive(*record.fromElevatorToHub);
  if (record.fromHubToFirstMonitor) ArrowsFromHubToFirstMonitorSetActive(*record.fromHubToFirstMonitor);
}

}  // namespace vt
