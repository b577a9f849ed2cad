/*
 * Reads, writes and lists files, reporting failure through return values. Write fills a draft
 * beside the target, flushes it if asked, renames it over the target and then flushes the folder.
 * Each step runs only if the one before succeeded, so a failure before the rename leaves the old
 * file as it was.
 */
#include "runtime/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace vt::Files {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

/// An open file that closes itself.
struct Descriptor {
  // O_CLOEXEC keeps the file from being inherited by programs this process starts.
  Descriptor(const Path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (number >= 0) close(number);
  }

  int number;
};

std::error_code WriteInPlace(const Path& path, std::string_view bytes, Sync sync) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (file.number < 0) return LastError();
  while (!bytes.empty()) {
    // A write may take only some of the bytes, so the rest goes round again; an interrupted call
    // counts as zero bytes and is retried.
    const ssize_t written = write(file.number, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    bytes.remove_prefix(std::max<ssize_t>(written, 0));
  }
  if (sync == Sync::Yes && fsync(file.number) != 0) return LastError();
  return {};
}

}  // namespace

std::optional<std::string> Read(const Path& path) {
  const Descriptor file(path, O_RDONLY);
  if (file.number < 0) return {};
  std::string bytes;
  char block[1 << 16];
  while (const ssize_t count = read(file.number, block, sizeof block)) {
    if (count < 0 && errno != EINTR) return {};
    bytes.append(block, std::max<ssize_t>(count, 0));
  }
  return bytes;
}

std::error_code Write(const Path& file, std::string_view bytes, Sync sync) {
  const Path folder = file.has_parent_path() ? file.parent_path() : ".";
  const Path draft = Path(file) += ".new";

  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) error = WriteInPlace(draft, bytes, sync);
  if (!error) fs::rename(draft, file, error);
  if (error) {
    std::error_code ignored;
    fs::remove(draft, ignored);
    return error;
  }
  // The rename changes the folder's entries, which need a flush of their own. An error here comes
  // after the target has been replaced.
  return sync == Sync::Yes ? Flush(folder) : std::error_code{};
}

std::error_code Flush(const Path& path) {
  const Descriptor file(path, O_RDONLY);
  return file.number < 0 || fsync(file.number) != 0 ? LastError() : std::error_code{};
}

bool Exists(const Path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

std::vector<Path> List(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  std::error_code error;
  // A missing folder sets the error and yields the end iterator, so the loop does not run.
  for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    if (entry->path().extension() == extension && entry->is_regular_file(error)) files.push_back(*entry);
  }
  std::ranges::sort(files);
  return files;
}

bool IsPlainName(std::string_view name) {
  // As unsigned bytes, the parts of UTF-8 characters lie above the space and are allowed.
  const auto forbidden = [](unsigned char byte) { return byte == '/' || byte == '\\' || byte < ' '; };
  return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, forbidden);
}

}  // namespace vt::Files
