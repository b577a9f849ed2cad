#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/state/saves/load_game_slot_data.h"
#include "game/state/saves/save_folder.h"
#include "runtime/core/files.h"
#include "runtime/scene/component.h"

namespace vt {

class AchievementsBD;
class LevelEngine;
struct PlayerFile;
struct SavedGame;

/// Brings a saved game back: the stores when a slot is loaded, the floor and the hero when a floor starts.
class LoadGameModule : public Singleton<LoadGameModule> {
public:
  static void Describe(Schema<LoadGameModule>& schema);

  static constexpr std::string_view kFirstFloor = "Floor0";

  /// Makes the slot the current game; the caller then loads `Provider::_loadGameScene`.
  /// An empty or damaged slot is refused with a notice, and nothing changes.
  bool LoadGameSlot(int slot);
  /// The same for the slot to continue. Without one, fresh stores begin the first floor at the same
  /// difficulty.
  bool LoadLastSaveOrBeginAgain();
  /// The game that the last loaded slot took the place of, once, if it was being played on a floor.
  std::optional<SaveFiles> TakeGameGivenUp() { return std::exchange(_gameGivenUp, {}); }
  /// Makes a game kept as files the current one again, as loading a slot does. False, with the cause in the
  /// log, when it cannot be.
  bool LoadGame(const SaveFiles& files);

  std::vector<LoadGameSlotData> GetLoadGameSlotsData() const;
  /// The newest slot that is sound, or -1.
  int GetLastWriteSlotForContinue() const;
  /// Whether the current game has visited that floor.
  bool HasSaveFileForTargetLevel(std::string_view sceneName) const;

  /// The hub calls these two shortly after it starts. Without their file they change nothing.
  void LoadLevel();
  void LoadPlayer();
  /// Whether both have run for the floor that is being played.
  bool FloorIsRestored() const { return static_cast<bool>(_restoredFloor); }
  /// Whether one of them failed. Such a floor is not the player's game, and must not be saved over it.
  bool FloorIsSpoilt() const { return static_cast<bool>(_spoiltFloor); }

  void LoadAchievements();

  // Taken when the module is made.
  Ref<AchievementsBD> achievementsBD;
  Path saveFolderPath;  ///< Holds the slots, the working copy and the achievements file.
  Path tempSavePath;    ///< The working copy.

private:
  void OnCreate() override;
  void LoadProvider(const PlayerFile& file);
  /// Puts a game in the place of the working copy and takes its stores. Throws when the disk fails.
  void Become(const SavedGame& game);
  template <class File>
  void RestoreFrom(std::string_view fileName, void (*restore)(const File&));

  Ref<LevelEngine> _restoredFloor;
  Ref<LevelEngine> _spoiltFloor;
  std::optional<SaveFiles> _gameGivenUp;
};

}  // namespace vt
