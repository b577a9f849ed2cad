#pragma once

#include <optional>

#include "game/level_file/level_objects.h"
#include "game/level_file/level_project.h"
#include "runtime/scene/routine.h"

namespace vt {

class Text;

/// Lists the project's levels and opens one. A load that fails says why and leaves the open level as it was.
class LoadModule : public Component {
public:
  static void Describe(Schema<LoadModule>& schema);

  /// Begins on an empty level, with the project's resources.
  void OpenProject();

  void ShowLoadLevelWindow();
  void HideLoadLevelWindow();
  void ButtonLoadFile(Ref<Object> row);

  std::vector<std::string> GetLevelsNameList() const;
  /// Offers the project's levels, with the open one chosen.
  void UpdateLevelDropdown();
  void DropdownLevelSelectorChooseLevel(int option);

  /// Lets the loading notice be drawn first, and then tells on it which object is being made, over a few
  /// frames.
  Routine StartLoadLevelWithDelay(Path file);
  /// All at once. Returns whether the level is open now.
  bool LoadLocalFile(const Path& file);
  void ResetToDefault();

  bool ShowDebug = false;  ///< Logs each object that is read.
  Ref<Object> loadLevelModuleWindow;
  Ref<Object> filesContent;
  Ref<Object> loadFileFab;
  Ref<Object> loadFileProcessWindow;
  Ref<Text> loadProgressText;
  Ref<Text> loadObjText;
  Path resourcesPath;  ///< The project's "RESOURCES" folder, from which the shared lists were read last.

private:
  /// What a load reads before it makes anything.
  struct LevelFiles {
    LevelFile level;
    ProjectResources resources;
  };

  LevelProject Project() const;
  /// Says why when a file cannot be read.
  std::optional<LevelFiles> ReadLevelFiles(const Path& file);
  static void Refuse(const Path& file, const Error& error);
  void ShowMaking(const LevelMaker& maker);
  /// Opens what was read and made, or leaves the open level as it was when nothing was.
  bool Finish(const Path& file, LevelFiles* read, LevelObjects objects);
  void CloseLevelWindows();
  void Open(const LevelFile& level, LevelObjects objects, ProjectResources resources);
  void TakeResources(ProjectResources resources);

  std::vector<Path> _listedFiles;   ///< By row of the load window.
  std::vector<Path> _offeredFiles;  ///< By option of the dropdown.
  bool _isLoading = false;
};

}  // namespace vt
