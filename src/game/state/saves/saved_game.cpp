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
  const auto require = [this](std::string_view name) {
    if (!files.contains(name)) Fail("\"{}\" is missing", name);
  };
  require(SaveFolder::kPlayerFile);
  require(SaveFolder::LevelFileName(player.technical.scene));
}

}  // namespace vt
