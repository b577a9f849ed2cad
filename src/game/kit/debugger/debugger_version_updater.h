#pragma once

#include <string>
#include <vector>

#include "runtime/scene/component.h"

namespace vt::Debugger::Updater {

/// One of the console's files as its updating tool sees it: where it comes from and where it goes.
struct UpdaterFile {
  static void Describe(Schema<UpdaterFile>& schema);

  bool isNewFile = false;
  std::string fullPathToSourceFile;
  std::string projectPathForCopyFile;
  std::string projectPathToFile;
  std::string fileName;
  std::string writeDateInSourceProject;
  std::string writeDateInMyProject;
  std::string fileInfo;
};

/// The list of files by which the console is brought up to date from the project it is developed in. The
/// tool that compares and copies them runs while the console is developed; the game only carries the list.
class DebuggerVersionUpdater : public Component {
public:
  static void Describe(Schema<DebuggerVersionUpdater>& schema);

  std::vector<UpdaterFile> files;
};

}  // namespace vt::Debugger::Updater

namespace vt {

using Debugger::Updater::DebuggerVersionUpdater;
using Debugger::Updater::UpdaterFile;

}  // namespace vt
