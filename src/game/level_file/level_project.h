#pragma once

#include "game/level_file/level_file.h"
#include "game/state/documents_bd.h"
#include "game/state/global_vars.h"
#include "game/state/level_quest.h"

namespace vt {

/// What all levels of a project share.
struct ProjectResources {
  std::vector<GlobalVar> vars;
  std::vector<DocumentBdItem> documents;
  std::vector<LevelQuest> quests;
};

/// The files of one project. Reading throws `FileError`, and writing `Error`.
class LevelProject {
public:
  static constexpr std::string_view kMainStory = "MAIN_STORY";
  static constexpr std::string_view kLevelExtension = ".vlpl";

  /// The copy of the story that the build puts beside the game.
  static LevelProject Packed();

  LevelProject(const Path& baseFolder, std::string_view projectName);

  Path LevelsFolder() const { return _folder / "LEVELS"; }
  Path ResourcesFolder() const { return _folder / "RESOURCES"; }
  /// Throws for a name that would lead out of the folder.
  Path LevelPath(std::string_view levelName) const;

  LevelFile LoadLevel(std::string_view levelName) const;
  void SaveLevel(std::string_view levelName, const LevelFile& level) const;

  ProjectResources LoadResources() const;
  void SaveResources(const ProjectResources& resources) const;

private:
  Path _folder;
};

}  // namespace vt
