/*
 * Registers the fields of the file list and of its entries under their stored names, and does no
 * copying or comparing itself.
 */
#include "game/kit/debugger/debugger_version_updater.h"

#include "runtime/scene/schema.h"

namespace vt {

void UpdaterFile::Describe(Schema<UpdaterFile>& schema) {
  using Self = UpdaterFile;
  schema.Field<&Self::isNewFile>("isNewFile")
      .Field<&Self::fullPathToSourceFile>("fullPathToSourceFile")
      .Field<&Self::projectPathForCopyFile>("projectPathForCopyFile")
      .Field<&Self::projectPathToFile>("projectPathToFile")
      .Field<&Self::fileName>("fileName");
  // Both dates are plain text here, so nothing in this code parses or orders them.
  schema.Field<&Self::writeDateInSourceProject>("writeDateInSourceProject")
      .Field<&Self::writeDateInMyProject>("writeDateInMyProject")
      .Field<&Self::fileInfo>("fileInfo");
}

void DebuggerVersionUpdater::Describe(Schema<DebuggerVersionUpdater>& schema) {
  schema.Field<&DebuggerVersionUpdater::files>("files");
}

}  // namespace vt
