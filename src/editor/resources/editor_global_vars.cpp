/*
 * Edits the variables of globalVarsBD directly in their rows, without a separate window. Each
 * handler receives the row that was changed, finds its variable by that row and copies the input
 * into it. A variable has one field per type, and its varType decides which of them is shown and
 * written.
 */
#include "editor/resources/editor_global_vars.h"

#include "editor/frame/engine.h"
#include "editor/resources/typed_number.h"
#include "game/state/global_vars.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/dropdown.h"
#include "runtime/ui/input_field.h"

namespace vt {
namespace {

using enum GlobalVar::VarType;

std::vector<GlobalVar>& Vars() { return Engine::Instance()->globalVarsBD->vars; }

// Picks the field that matches the type; whatever is neither String nor Int is shown as a float.
std::string ValueText(const GlobalVar& var) {
  return var.varType == String ? var.stringValue
         : var.varType == Int  ? ToText(var.intValue)
                               : ToText(var.floatValue);
}

}  // namespace

void EditorGlobalVars::Describe(Schema<EditorGlobalVars>& schema) {
  using Self = EditorGlobalVars;
  schema.Base<RowList>().Method<&Self::AddNewVar>("AddNewVar").Method<&Self::RemoveVar>("RemoveVar");
  schema.Method<&Self::SetVarName>("SetVarName").Method<&Self::SetVarType>("SetVarType");
  schema.Method<&Self::SetVarValue>("SetVarValue");
}

int EditorGlobalVars::Count() const { return static_cast<int>(Vars().size()); }

void EditorGlobalVars::FillRow(Object& row) {
  const GlobalVar& var = RecordOf(row, Vars());
  row.name = var.ident;
  row.At<InputField>("NameInput").SetTextSilently(var.ident);
  // The enum's values double as positions in the dropdown, so the two must keep the same order.
  row.At<Dropdown>("TypeDropdown").SetValueSilently(static_cast<int>(var.varType));
  row.At<InputField>("ValueInput").SetTextSilently(ValueText(var));
}

void EditorGlobalVars::AddNewVar() {
  // The variable is stored first, since the new row is filled from it.
  Vars().push_back({.ident = NextIdent("var_")});
  AddRow();
}

void EditorGlobalVars::RemoveVar(Ref<Object> row) { RemoveWithRecord(*row, Vars()); }

void EditorGlobalVars::SetVarName(Ref<Object> row) {
  // The ident takes the typed text first, and the row's name then follows it.
  row->name = RecordOf(*row, Vars()).ident = row->At<InputField>("NameInput").text();
}

void EditorGlobalVars::SetVarType(Ref<Object> row) {
  GlobalVar& var = RecordOf(*row, Vars());
  var.varType = static_cast<GlobalVar::VarType>(row->At<Dropdown>("TypeDropdown").value());
  // Resets the field of the new type alone. Values left in the other two fields are not shown, and
  // they are cleared in turn if their type is chosen again.
  switch (var.varType) {
    case String: var.stringValue.clear(); break;
    case Int: var.intValue = 0; break;
    case Float: var.floatValue = 0; break;
  }
  // Replaces the old text in the value input with the reset value.
  FillRow(*row);
}

void EditorGlobalVars::SetVarValue(Ref<Object> row) {
  GlobalVar& var = RecordOf(*row, Vars());
  auto& input = row->At<InputField>("ValueInput");
  switch (var.varType) {
    case String: var.stringValue = input.text(); break;
    case Int: ReadNumber(input, var.intValue); break;
    case Float: ReadNumber(input, var.floatValue); break;
  }
}

}  // namespace vt
