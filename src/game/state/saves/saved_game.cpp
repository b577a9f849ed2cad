#include "game/state/saves/saved_game.h"

#include "game/state/saves/level_save_file.h"

namespace vt {

SavedGame::SavedGame(const SaveFolder& folder, SaveFiles read) : files(std::move(read)) {
  for (const auto& [name, bytes] : files) {
    if (name == SaveFolder::kPlayerFile)
      player = SaveDocument::Read<PlayerFile>(bytes, folder.FileOf(name));
    else
      SaveDocument::Read<LevelSaveFile>(bytes, folder.FileOf(name));
  }
  // Without the file of his floor, that floor starts as it was authored.
  if (!files.contains(SaveFolder::kPlayerFile)) Fail("\"{}\" is missing", SaveFolder::kPlayerFile);
}

}  // namespace vt
