#pragma once

#include <string>
#include <vector>

#include "runtime/scene/component.h"
#include "runtime/scene/value.h"

namespace vt {

/// A story variable. All three values are saved, but only the one of its own kind is used.
struct GlobalVar {
  enum class VarType { String, Int, Float };

  static void Describe(Schema<GlobalVar>& schema);

  std::string ident;
  VarType varType = VarType::Int;
  std::string stringValue;
  int intValue = 0;
  float floatValue = 0;
};

/// The values by which the floors remember where the story stands.
class GlobalVars : public Singleton<GlobalVars> {
public:
  static void Describe(Schema<GlobalVars>& schema);

  /// An unknown ident, or a value of another kind than the variable's, throws and changes nothing.
  void SetVarValue(std::string_view ident, const Value& value);
  Value GetVarValue(std::string_view ident);
  int GetIntValue(std::string_view ident);
  bool ExistVar(std::string_view ident) const;

  std::vector<GlobalVar> vars;

private:
  GlobalVar& Require(std::string_view ident);
};

}  // namespace vt
