#pragma once

#include "game/level_file/level_file.h"

namespace vt {

/// Makes a level's objects, dialogues and arenas under the groups of `root`, which lie at the origin.
/// All are made before the first is added, so a bad attribute throws `FileError` and leaves `root` as it was.
void MakeLevelObjects(const LevelFile& level, Object& root);

/// Replaces a level's objects, dialogues and arenas by what lies under the groups of `root`.
void RecordLevelObjects(const Object& root, LevelFile& level);

}  // namespace vt
