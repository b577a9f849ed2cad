/*
 * Picks the folder that the editor works on, lists its levels by name and formats dates.
 */
#include "editor/frame/project_folder.h"

#include <algorithm>

#include <fmt/chrono.h>

#include "runtime/core/paths.h"
#include "runtime/device/device.h"

namespace vt {

LevelProject EditedProject(std::string_view projectName) {
  const LevelProject authored(Paths::Content().parent_path(), projectName);
  if (!Paths::DataIsRedirected()) return authored;

  const LevelProject copy(Paths::Data(), projectName);
  // Copies only while the folder is missing, so later calls keep the edits already made in it. A
  // copy that goes wrong ends in Fail.
  if (!Files::Exists(copy.folder()) && Files::Exists(authored.folder())) {
    std::error_code error;
    std::filesystem::create_directories(copy.folder(), error);
    if (!error)
      std::filesystem::copy(authored.folder(), copy.folder(), std::filesystem::copy_options::recursive,
                            error);
    if (error) Fail("{}: {}", copy.folder().string(), error.message());
  }
  return copy;
}

std::vector<Path> ListLevels(const LevelProject& project) {
  std::vector<Path> files = Files::List(project.LevelsFolder(), LevelProject::kLevelExtension);
  // Levels of the same name in different subfolders keep the order in which they were listed.
  std::ranges::stable_sort(files, {}, LevelNameOf);
  return files;
}

std::string DateStamp(std::time_t time) { return fmt::format("{:%d.%m.%Y %H:%M}", Device::LocalTime(time)); }

}  // namespace vt
