#pragma once

#include "game/state/saves/level_save_file.h"
#include "game/state/saves/player_file.h"

// Between the running game and the records of its files. A record for something that the content does not
// have is logged and skipped, so that a game outlives changes to its floors and catalogues.
namespace vt {

void CaptureStores(PlayerFile& file);
void RestoreStores(const PlayerFile& file);

void CaptureHero(PlayerFile& file);
void RestoreHero(const PlayerFile& file);

LevelSaveFile GenerateLevelSaveData();
void RestoreFloor(const LevelSaveFile& file);

}  // namespace vt
