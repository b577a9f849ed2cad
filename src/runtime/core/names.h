#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

// The names of classes and enumerators, taken from the compiler so that no list of them can go stale.
namespace vt {
namespace detail {

/// The template argument that a function's signature ends with, without its scopes.
constexpr std::string_view ArgumentName(std::string_view signature) {
  signature.remove_prefix(signature.find("= ") + 2);
  signature = signature.substr(0, signature.find_first_of(";]"));
  if (signature.find(')') > signature.rfind(':') && signature.starts_with('(') &&
      signature.find(')') != signature.npos) {
    return {};  // A cast number: no enumerator has this value.
  }
  signature = signature.substr(0, signature.find('<'));
  return signature.substr(signature.rfind(':') + 1);
}

template <auto value>
constexpr std::string_view EnumeratorName() {
  return ArgumentName(__PRETTY_FUNCTION__);
}

template <class Enum, int... values>
constexpr auto EnumeratorNames() {
  if constexpr (EnumeratorName<static_cast<Enum>(sizeof...(values))>().empty()) {
    return std::array<std::string_view, sizeof...(values)>{EnumeratorName<static_cast<Enum>(values)>()...};
  } else {
    return EnumeratorNames<Enum, values..., sizeof...(values)>();
  }
}

}  // namespace detail

template <class T>
constexpr std::string_view ClassName() {
  return detail::ArgumentName(__PRETTY_FUNCTION__);
}

/// The enumerators of a scoped enumeration that counts from 0 without gaps.
template <class Enum>
inline constexpr auto kEnumNames = detail::EnumeratorNames<Enum>();

template <class Enum>
inline constexpr int kEnumCount = static_cast<int>(kEnumNames<Enum>.size());

template <class Enum>
std::optional<Enum> EnumFromInt(int value) {
  if (value < 0 || value >= kEnumCount<Enum>) return {};
  return static_cast<Enum>(value);
}

template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
  for (int i = 0; i < kEnumCount<Enum>; ++i) {
    if (kEnumNames<Enum>[i] == name) return static_cast<Enum>(i);
  }
  return {};
}

/// Empty for a value that has no enumerator.
template <class Enum>
std::string_view EnumName(Enum value) {
  const int index = static_cast<int>(value);
  return EnumFromInt<Enum>(index) ? kEnumNames<Enum>[index] : std::string_view{};
}

}  // namespace vt
