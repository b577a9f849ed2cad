#pragma once

#include "editor/resources/row_list.h"

namespace vt {

/// Edits the project's story variables.
class EditorGlobalVars : public RowList {
public:
  static void Describe(Schema<EditorGlobalVars>& schema);

  void AddNewVar();
  void RemoveVar(Ref<Object> row);
  void SetVarName(Ref<Object> row);
  /// The value starts again from nothing.
  void SetVarType(Ref<Object> row);
  void SetVarValue(Ref<Object> row);

private:
  int Count() const override;
  void FillRow(Object& row) override;
};

}  // namespace vt
