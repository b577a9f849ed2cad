#pragma once

#include "runtime/core/files.h"

namespace vt {

/// A fresh folder that is removed again with all that it holds.
class TemporaryFolder {
public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const Path& path() const { return _path; }

private:
  Path _path;
};

}  // namespace vt
