#pragma once

#include <string>
#include <variant>

namespace vt {

/// The argument of a message, an event or an operation called by name.
using Value = std::variant<std::monostate, bool, int, float, std::string>;

std::string ToText(const Value& value);

}  // namespace vt
