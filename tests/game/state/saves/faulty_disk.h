#pragma once

#include <string>
#include <vector>

namespace vt {

/// While it lives, one call into the C library that touches the save folders fails as on a full disk.
/// The test program's own versions of those calls stand in front of the library's, so the game needs no hook.
struct FaultyDisk {
  enum class After {
    Recovers,
    /// Nothing later reaches the disk either, which leaves it as a kill at that point would.
    Dies,
  };

  FaultyDisk(int failingCall, After after);
  FaultyDisk(const FaultyDisk&) = delete;
  ~FaultyDisk();

  bool Struck() const { return std::ssize(calls) > failingCall; }

  int failingCall;  ///< Counted from 0.
  After after;
  std::vector<std::string>
      calls;  ///< Such as "rename 1.new": what was called, on what under the save folder.
};

}  // namespace vt
