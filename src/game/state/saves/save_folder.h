#pragma once

#include <map>
#include <string>

#include "runtime/core/files.h"

namespace vt {

/// The bytes of a game's files, by file name.
using SaveFiles = std::map<std::string, std::string, std::less<>>;

/// A slot or the working copy: a folder of save files that is only ever replaced as a whole.
///
/// The new files are written into "N.new". Then "N" becomes "N.old", "N.new" becomes "N", and "N.old" goes.
/// Wherever that is cut short, "N" is whole if it exists, and "N.old" is whole if it does not.
class SaveFolder {
public:
  static constexpr int kSlotCount = 4;
  static constexpr std::string_view kPlayerFile = "p.assets";
  static constexpr std::string_view kWorkingFolder = "Temp";
  static constexpr std::string_view kAchievementsFile = "a.assets";
  static std::string LevelFileName(std::string_view sceneName);

  /// The folder that holds the slots, the working copy and the achievements file.
  static Path BaseFolder();
  static SaveFolder Slot(const Path& baseFolder, int slot);
  static SaveFolder WorkingCopy(const Path& folder);

  /// Where the file is to be read from.
  Path FileOf(std::string_view name) const { return Current() / name; }
  bool Has(std::string_view name) const { return Files::Exists(FileOf(name)); }

  // These throw when the disk fails.

  SaveFiles Read() const;
  void Write(std::string_view name, std::string_view bytes) const;
  void Replace(const SaveFiles& files) const;
  /// Clears up after a replacement that was cut short, and makes the folder if it is missing.
  void Repair() const;

private:
  SaveFolder(const Path& path, Files::Sync sync);

  const Path& Current() const;
  void RestoreOld() const;
  void Flush(const Path& path) const;

  Path _path, _staged, _old;
  Files::Sync _sync;
};

}  // namespace vt
