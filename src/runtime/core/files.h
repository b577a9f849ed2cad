#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace vt {

using Path = std::filesystem::path;

namespace Files {

/// Whether a write waits for the disk. One that does survives a power cut, not just a kill.
enum class Sync { No, Yes };

std::optional<std::string> Read(const Path& file);

/// Writes beside the target and renames into place, so the file is never half written. Makes missing folders.
[[nodiscard]] std::error_code Write(const Path& file, std::string_view bytes, Sync sync = Sync::Yes);

/// Waits until a file's bytes, or a folder's entries, are on the disk.
[[nodiscard]] std::error_code Flush(const Path& path);

bool Exists(const Path& path);

/// The files with that extension in a folder and its subfolders, sorted; none when the folder is missing.
std::vector<Path> List(const Path& folder, std::string_view extension);

/// Whether a name from outside can be used as a file name without leaving its folder.
bool IsPlainName(std::string_view name);

}  // namespace Files
}  // namespace vt
