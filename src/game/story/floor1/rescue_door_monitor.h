#pragma once

#include "game/state/saves/level_save_file.h"
#include "game/world/interact/interact_object.h"
#include "runtime/scene/routine.h"

namespace vt {

class Door;

}  // namespace vt

namespace vt::GameLeveles::Floor1 {

/// The intercom at the rescue zone's door. The hero can only call: the story opens the door.
class RescueDoorMonitor : public InteractObject, public SavedSpecialObject {
public:
  static void Describe(Schema<RescueDoorMonitor>& schema);

  void PrepareObject() override;
  void OnInteract() override;
  void OnEndInteract() override;
  void SetUsed() override;

  void ClickButtonCall() { Ring(); }
  /// Opens the door, and ends the close-up a moment later.
  Routine CallOpen();
  void OpenDoor();

  void WriteSave(LevelSaveFile::Special& record) const override { record.used = _alreadyUsed; }
  void RestoreSave(const LevelSaveFile::Special& record) override;

  std::string targetDoorIdent;
  Ref<Door> door;
  Ref<Object> UI;
  Ref<Object> miniMapElement;
  Ref<Object> monitorCamera;

private:
  Routine Ring();
  Object& OnScreen(std::string_view name) const;
};

}  // namespace vt::GameLeveles::Floor1

namespace vt {

using GameLeveles::Floor1::RescueDoorMonitor;

}  // namespace vt
