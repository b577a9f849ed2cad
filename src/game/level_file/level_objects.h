#pragma once

#include "game/level_file/level_file.h"

namespace vt {

/// Objects that have no parent yet, each with the name of the group of a level that it belongs under.
using LevelObjects = std::vector<std::pair<std::string_view, std::unique_ptr<Object>>>;

/// Makes a level's objects, dialogues and arenas. A bad attribute throws `FileError`.
LevelObjects MakeLevelObjects(const LevelFile& level);
/// The same under the groups of `root`, which lie at the origin. An error leaves `root` as it was.
void MakeLevelObjects(const LevelFile& level, Object& root);

/// Replaces a level's objects, dialogues and arenas by what lies under the groups of `root`.
void RecordLevelObjects(const Object& root, LevelFile& level);

/// Angles come out of a rotation with noise in their last digits, which would change a file at every save.
Vec3 SteadyAngles(Vec3 euler);

}  // namespace vt
