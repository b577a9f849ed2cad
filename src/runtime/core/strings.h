#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8, and nothing here depends on the locale.
namespace vt {

std::string_view Trim(std::string_view text);
/// The trimmed pieces between the separators; none for a blank text.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The runs of characters between white space.
std::vector<std::string_view> Words(std::string_view text);

/// An empty `from` is found nowhere.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// Bytes that are not UTF-8 become the replacement character.
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u32string_view text);

std::optional<int> ToInt(std::string_view text);
/// Finite numbers only.
std::optional<float> ToFloat(std::string_view text);
/// "true" or "false", in any case.
std::optional<bool> ToBool(std::string_view text);

/// A number as players and save files see it: up to seven significant digits, no trailing zeros.
std::string ToText(float value);
inline std::string ToText(int value) { return std::to_string(value); }

}  // namespace vt
