#pragma once

#include "game/level_file/level_project.h"

namespace vt {

/// The project of that name that the editor works on. It lies beside the content, unless all that is written
/// has to stay inside a data folder: there it begins as a copy of that one.
LevelProject EditedProject(std::string_view projectName);

/// A level's name is that of its file, in whichever subfolder that lies.
inline std::string LevelNameOf(const Path& file) { return file.stem().string(); }

/// The project's level files, ordered by name.
std::vector<Path> ListLevels(const LevelProject& project);

/// A local time as level files and the load window show it: "31.12.2026 09:05".
std::string DateStamp(std::time_t time);

}  // namespace vt
