#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "game/state/saves/save_folder.h"
#include "runtime/core/files.h"
#include "runtime/scene/component.h"

namespace vt {

class AchievementsBD;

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
  /// The game being played as the files that a save would leave in the working copy, for a load that may fail
  /// to come back to. None while its floor is not restored, or is spoilt, or its hero is dead.
  std::optional<SaveFiles> CurrentGame() const;

  void SaveAchievements();
  void StartSaveAchievements() { SaveAchievements(); }

  /// For when the game that asked for them is given up.
  void DropWaitingSaves() { _waitingSlots.clear(); }

  /// Whether a file of the working copy belongs to the current game. All do, unless the working copy could
  /// not be emptied when the game began: then what it held is another game's, and only what is written since
  /// counts.
  bool OwnsWorkingFile(std::string_view name) const { return !_ownFiles || _ownFiles->contains(name); }
  /// For when a slot has replaced the working copy as a whole.
  void OwnWholeWorkingCopy() { _ownFiles.reset(); }

  // Taken when the module is made.
  Ref<AchievementsBD> achievementsBD;
  Path saveFolderPath;        ///< Holds the slots, the working copy and the achievements file.
  Path tempSavePath;          ///< The working copy.
  Path achievementsSavePath;  ///< The achievements file.

private:
  void OnCreate() override;
  void OnFrame() override;

  bool WriteSlot(int slot);
  void WriteWaitingSlots();
  void WriteWorkingFile(const std::string& name, const std::string& bytes);
  static std::string PlayerBytes();
  static std::string LevelBytes();

  std::set<int> _waitingSlots;
  /// The names of the files that the game has written, kept only while the working copy is not wholly its
  /// own.
  std::optional<std::set<std::string, std::less<>>> _ownFiles;
};

}  // namespace vt
