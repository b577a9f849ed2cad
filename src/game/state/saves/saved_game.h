#pragma once

#include "game/state/saves/player_file.h"
#include "game/state/saves/save_folder.h"

namespace vt {

/// The files of one game, read whole and found sound.
struct SavedGame {
  /// Throws when a file is damaged, or that of the hero is missing.
  explicit SavedGame(const SaveFolder& folder) : SavedGame(folder, folder.Read()) {}
  /// Some of the folder's files only.
  SavedGame(const SaveFolder& folder, SaveFiles read);

  SaveFiles files;
  PlayerFile player;
};

}  // namespace vt
