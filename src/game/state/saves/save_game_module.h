#pragma once

#include <set>

#include "runtime/scene/component.h"

namespace vt {

/// Writes the current game into the working copy, and from there into a slot. It lies beside the `Provider`.
class SaveGameModule : public Singleton<SaveGameModule> {
public:
  static void Describe(Schema<SaveGameModule>& schema);

  static constexpr int kCheckpointSlot = 0;

  /// False, with a notice, when the slot could not be written; it is whole all the same.
  /// While the floor is not restored yet, or a dialogue's event is still due, the save waits its turn.
  bool SaveGame(int slot);
  /// What a floor change does first. False, with a notice, when it failed: the hero should then stay.
  bool SaveGameInCache();
  /// These two throw when the file cannot be written.
  void SavePlayer();
  void SaveLevel();

  void SaveAchievements();
  void StartSaveAchievements() { SaveAchievements(); }

  /// For when the game that asked for them is given up.
  void DropWaitingSaves() { _waitingSlots.clear(); }

private:
  void OnCreate() override;
  void OnFrame() override;

  bool WriteSlot(int slot);
  void WriteWaitingSlots();

  std::set<int> _waitingSlots;
};

}  // namespace vt
