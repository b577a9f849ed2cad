/*
 * Works out the folders the programs use, remembering each after the first call. Content is
 * searched for from the executable's folder upwards, while Data prefers a redirected folder.
 */
#include "runtime/core/paths.h"

#include <cstdlib>

namespace vt::Paths {
namespace {

std::optional<Path> redirectedData;

Path FindContent() {
  for (Path folder = Built(); folder.has_relative_path(); folder = folder.parent_path()) {
    // Asking for "scenes" as well passes over unrelated folders named "content".
    if (Files::Exists(folder / "content" / "scenes")) return folder / "content";
  }
  return Built() / "content";
}

Path UsualData() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored.
  if (dataHome && *dataHome == '/') return Path(dataHome) / "veltrane";
  const char* home = std::getenv("HOME");
  return Path(home ? home : ".") / ".local/share/veltrane";
}

}  // namespace

const Path& Built() {
  static const Path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

const Path& Content() {
  static const Path folder = FindContent();
  return folder;
}

const Path& Data() {
  static const Path usual = UsualData();
  return redirectedData ? *redirectedData : usual;
}

// Made absolute so that a later change of working directory does not move it.
void SetData(const Path& folder) { redirectedData = std::filesystem::absolute(folder); }

bool DataIsRedirected() { return redirectedData.has_value(); }

}  // namespace vt::Paths
