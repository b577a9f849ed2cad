/*
 * Defines open, write, fsync, rename, mkdir, remove and unlinkat under the C library's own symbol
 * names, so calls from the program arrive here first. Each asks Fails, which records the call and
 * decides whether it fails, and otherwise passes it on through Real. Without a living FaultyDisk
 * on the thread they pass straight on.
 */
#include "faulty_disk.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdarg>
#include <filesystem>

namespace vt {
namespace {

// Calls made by another thread see null here, so they are neither counted nor failed.
thread_local FaultyDisk* current = nullptr;

// Paths outside the save folder pass uncounted. With failingCall 2, Recovers fails call 2 alone,
// and Dies fails 2, 3 and all that follow.
bool Fails(std::string_view call, std::string_view path) {
  constexpr std::string_view kFolder = "/PlayData";
  const size_t start = path.find(kFolder);
  if (!current || start == path.npos) return false;
  const int index = static_cast<int>(current->calls.size());
  // For the save folder itself, start + size + 1 lies one past the end of the path. The limit
  // turns that into an empty name, recorded as "fsync ".
  path.remove_prefix(std::min(start + kFolder.size() + 1, path.size()));
  current->calls.push_back(std::string(call) + ' ' + std::string(path));
  errno = ENOSPC;
  return current->after == FaultyDisk::After::Dies ? index >= current->failingCall
                                                   : index == current->failingCall;
}

bool Fails(std::string_view call, int descriptor) {
  std::error_code ignored;
  // The descriptor's link in /proc gives its path. If the link cannot be read the path is empty
  // and the call is not counted.
  return current &&
         Fails(
             call,
             std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), ignored).native());
}

template <class Result, class... Arguments>
Result Real(const char* name, Arguments... arguments) {
  // RTLD_NEXT finds the definition behind this one. Calling by name would end up here again
  // without end.
  return reinterpret_cast<Result (*)(Arguments...)>(dlsym(RTLD_NEXT, name))(arguments...);
}

}  // namespace

FaultyDisk::FaultyDisk(int failingCall, After after) : failingCall(failingCall), after(after) {
  current = this;
}

FaultyDisk::~FaultyDisk() { current = nullptr; }

// The label sets the symbol name and has to stand on a declaration of its own, apart from the
// definition.
int Open(const char* path, int flags, ...) asm("open");
int Open(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  // The caller passes a mode only together with O_CREAT, so it may not be read otherwise.
  const mode_t mode = flags & O_CREAT ? va_arg(rest, mode_t) : 0;
  va_end(rest);
  return Fails("open", path) ? -1 : Real<int>("open", path, flags, mode);
}

ssize_t Write(int file, const void* bytes, size_t count) asm("write");
ssize_t Write(int file, const void* bytes, size_t count) {
  // Short writes, so that a file can be left half written.
  constexpr size_t kLongestWrite = 2048;
  if (Fails("write", file)) return -1;
  return Real<ssize_t>("write", file, bytes, current ? std::min(count, kLongestWrite) : count);
}

int Sync(int file) asm("fsync");
// While a FaultyDisk lives, a sync is recorded and reported as done without reaching the disk.
int Sync(int file) { return Fails("fsync", file) ? -1 : current ? 0 : Real<int>("fsync", file); }

int Rename(const char* from, const char* to) asm("rename");
int Rename(const char* from, const char* to) {
  return Fails("rename", from) ? -1 : Real<int>("rename", from, to);
}

int MakeFolder(const char* path, mode_t mode) asm("mkdir");
int MakeFolder(const char* path, mode_t mode) {
  return Fails("mkdir", path) ? -1 : Real<int>("mkdir", path, mode);
}

int Remove(const char* path) asm("remove");
int Remove(const char* path) { return Fails("remove", path) ? -1 : Real<int>("remove", path); }

int Unlink(int folder, const char* name, int flags) asm("unlinkat");
int Unlink(int folder, const char* name, int flags) {
  // The folder's path is recorded, not the entry's name, which gives "unlink 1.old".
  return Fails("unlink", folder) ? -1 : Real<int>("unlinkat", folder, name, flags);
}

}  // namespace vt
