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

  /// The files that all levels share.
  enum class Resource { Vars, Documents, Quests };
  static constexpr Resource kResources[] = {Resource::Vars, Resource::Documents, Resource::Quests};

  /// The copy of the story that the build puts beside the game.
  static LevelProject Packed();
  /// The story that the game plays: that copy, unless the editor has made one in a data folder given to both.
  static LevelProject Played();

  LevelProject(const Path& baseFolder, std::string_view projectName);

  const Path& folder() const { return _folder; }
  Path LevelsFolder() const { return _folder / "LEVELS"; }
  Path ResourcesFolder() const { return _folder / "RESOURCES"; }
  /// Throws for a name that would lead out of the folder.
  Path LevelPath(std::string_view levelName) const;
  Path ResourcePath(Resource kind) const { return ResourcePath(ResourcesFolder(), kind); }

  LevelFile LoadLevel(std::string_view levelName) const;
  void SaveLevel(std::string_view levelName, const LevelFile& level) const;

  ProjectResources LoadResources() const;
  void SaveResources(const ProjectResources& resources) const;

  /// The same for one of the three lists, in the resource folder of a project.
  static Path ResourcePath(const Path& resourcesFolder, Resource kind);
  static void LoadResource(const Path& resourcesFolder, Resource kind, ProjectResources& resources);
  static void SaveResource(const Path& resourcesFolder, Resource kind, const ProjectResources& resources);

private:
  Path _folder;
};

/// Puts a document safely in the place of a file, making its folder. Throws `Error`.
void SaveProjectFile(const Path& file, const XmlElement& root);

}  // namespace vt
