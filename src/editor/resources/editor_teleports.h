#pragma once

#include "editor/resources/row_list.h"

namespace vt {

/// Edits the idents of the level's teleport list, which level files do not keep.
class EditorTeleports : public RowList {
public:
  static void Describe(Schema<EditorTeleports>& schema);

  void AddNewTeleport();
  void RemoveTeleport(Ref<Object> row);
  void SetTeleportIdent(Ref<Object> row);

private:
  int Count() const override;
  void FillRow(Object& row) override;
};

}  // namespace vt
