#pragma once

#include <set>

#include "game/level_file/level_project.h"

namespace vt {

/// Writes the open level and the project's resource files, and says so when it cannot.
class SaveModule : public Component {
public:
  static void Describe(Schema<SaveModule>& schema);

  /// Asks for a name first when the level has none.
  void SaveLocalFile();
  void ButtonSaveFromInputWindow();
  void HideInputWindow();

  /// The level as it stands, as the document of its file.
  XmlElement CreateXmlData();

  /// The file of the open level; empty until it has one.
  Path LevelFilePath() const;
  /// Takes the file that the open level came from, or was first saved into.
  void SetLevelFile(const Path& file);

  std::string levelCreateDate;
  Ref<Object> inputSaveFileNameWindow;
  Ref<Object> saveFileProcessWindow;
  // The open level is saved where it came from: into the project's "LEVELS" folder, or the folder below it
  // that holds it.
  std::string saveFileName;
  Path savePath;
  Path savePathResources;  ///< The project's "RESOURCES" folder, into which the shared lists are saved.
  /// Files that could not be read, and that therefore hold more than the editor does. They are never written.
  std::set<LevelProject::Resource> unreadResources;

private:
  void ShowInputWindow(std::string refusal = {});
  /// Writes every file that it can. Returns what went wrong with the others, a line each.
  std::string WriteFiles();
};

}  // namespace vt
