#include "game/state/saves/save_folder.h"

#include "runtime/core/error.h"
#include "runtime/core/paths.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".assets";

void Check(std::error_code error, const Path& path) {
  if (error) Fail("{}: {}", path.string(), error.message());
}

/// For leftovers that are harmless, and that the next repair removes if this does not.
void Discard(const Path& folder) {
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

}  // namespace

SaveFolder::SaveFolder(const Path& path, Files::Sync sync)
    : _path(path), _staged(Path(_path) += ".new"), _old(Path(_path) += ".old"), _sync(sync) {}

Path SaveFolder::BaseFolder() { return Paths::Data() / "PlayData"; }

SaveFolder SaveFolder::Slot(const Path& baseFolder, int slot) {
  if (slot < 0 || slot >= kSlotCount) Fail("there is no slot {}", slot);
  return {baseFolder / std::to_string(slot), Files::Sync::Yes};
}

// Every launch begins by emptying it, so it need not survive a power cut.
SaveFolder SaveFolder::WorkingCopy(const Path& folder) { return {folder, Files::Sync::No}; }

std::string SaveFolder::LevelFileName(std::string_view sceneName) {
  return fmt::format("{}{}", sceneName, kExtension);
}

const Path& SaveFolder::Current() const {
  return !Files::Exists(_path) && Files::Exists(_old) ? _old : _path;
}

SaveFiles SaveFolder::Read() const {
  SaveFiles files;
  for (const fs::directory_entry& entry : fs::directory_iterator(Current())) {
    const std::string name = entry.path().filename();
    if (!name.ends_with(kExtension)) continue;
    std::optional<std::string> bytes = entry.is_regular_file() ? Files::Read(entry) : std::nullopt;
    if (!bytes) Fail("{}: the file cannot be read", entry.path().string());
    files.emplace(name, std::move(*bytes));
  }
  return files;
}

void SaveFolder::Write(std::string_view name, std::string_view bytes) const {
  RestoreOld();
  Check(Files::Write(_path / name, bytes, _sync), _path / name);
}

void SaveFolder::Replace(const SaveFiles& files) const {
  Repair();
  try {
    fs::create_directory(_staged);
    // All are written before any is waited for, so that the disk can take them in one go.
    for (const auto& [name, bytes] : files)
      Check(Files::Write(_staged / name, bytes, Files::Sync::No), _staged / name);
    for (const auto& [name, bytes] : files) Flush(_staged / name);
    Flush(_staged);
    fs::rename(_path, _old);
    fs::rename(_staged, _path);
  } catch (...) {
    Discard(_staged);  // On a full disk, the room is wanted.
    throw;
  }
  Flush(_path.parent_path());
  Discard(_old);
}

void SaveFolder::Repair() const {
  RestoreOld();
  fs::remove_all(_staged);
  if (fs::exists(_old)) {
    Flush(_path.parent_path());  // The switch must be on the disk before the old files leave it.
    fs::remove_all(_old);
  }
  if (fs::create_directories(_path)) Flush(Paths::Data());
}

void SaveFolder::RestoreOld() const {
  if (!fs::exists(_path) && fs::exists(_old)) fs::rename(_old, _path);
}

void SaveFolder::Flush(const Path& path) const {
  if (_sync == Files::Sync::Yes) Check(Files::Flush(path), path);
}

}  // namespace vt
