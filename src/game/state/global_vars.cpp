/*
 * Reads and writes story variables by ident, where a variable's kind decides which of its three
 * values is used. Access goes through Require, which finds the entry or fails. Writes and
 * GetIntValue also pass through OfKind, which refuses a value of another kind.
 */
#include "game/state/global_vars.h"

#include "runtime/core/lists.h"
#include "runtime/scene/schema.h"

namespace vt {
namespace {

template <class T>
const T& OfKind(const Value& value, std::string_view ident) {
  // Nothing is converted: an int given to a Float variable fails, even though it would fit.
  if (!std::holds_alternative<T>(value)) Fail("the story variable \"{}\" is of another kind", ident);
  return std::get<T>(value);
}

}  // namespace

void GlobalVar::Describe(Schema<GlobalVar>& schema) {
  schema.Field<&GlobalVar::ident>("ident").Field<&GlobalVar::varType>("varType");
  schema.Field<&GlobalVar::stringValue>("stringValue").Field<&GlobalVar::intValue>("intValue");
  schema.Field<&GlobalVar::floatValue>("floatValue");
}

void GlobalVars::Describe(Schema<GlobalVars>& schema) {
  schema.Field<&GlobalVars::vars>("vars").Method<&GlobalVars::GetIntValue>("GetIntValue");
}

void GlobalVars::SetVarValue(std::string_view ident, const Value& value) {
  switch (GlobalVar& var = Require(ident); var.varType) {
    // The kind is tested before the assignment happens, so a refused value leaves the old one in
    // place.
    case GlobalVar::VarType::String: var.stringValue = OfKind<std::string>(value, ident); break;
    case GlobalVar::VarType::Int: var.intValue = OfKind<int>(value, ident); break;
    case GlobalVar::VarType::Float: var.floatValue = OfKind<float>(value, ident); break;
  }
}

Value GlobalVars::GetVarValue(std::string_view ident) {
  const GlobalVar& var = Require(ident);
  if (var.varType == GlobalVar::VarType::String) return var.stringValue;
  // Both branches are wrapped in Value because a bare int and float would meet as float, and
  // GetIntValue would then fail.
  return var.varType == GlobalVar::VarType::Int ? Value(var.intValue) : Value(var.floatValue);
}

int GlobalVars::GetIntValue(std::string_view ident) { return OfKind<int>(GetVarValue(ident), ident); }

bool GlobalVars::ExistVar(std::string_view ident) const { return FindBy(vars, &GlobalVar::ident, ident); }

GlobalVar& GlobalVars::Require(std::string_view ident) {
  GlobalVar* var = FindBy(vars, &GlobalVar::ident, ident);
  if (!var) Fail("there is no story variable \"{}\"", ident);
  return *var;
}

}  // namespace vt
