/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it with its
 * contents on destruction, where failures are ignored.
 */
#include "runtime/core/temporary_folder.h"

#include <cstdlib>

#include "runtime/core/error.h"

namespace vt {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "veltrane-XXXXXX";
  if (!mkdtemp(pattern.data())) Fail("no temporary folder could be made");
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace vt
