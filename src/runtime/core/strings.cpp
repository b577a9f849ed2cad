/*
 * Trims, splits, converts and parses text. Trim, Split and Words return views into the caller's
 * text, which must outlive them. Case changes go through UTF-32, so they work on whole characters
 * rather than bytes, and the number parsers share ToNumber.
 */
#include "runtime/core/strings.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <utf8proc.h>

namespace vt {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

template <class Number>
std::optional<Number> ToNumber(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a minus but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12px" fails, as does a number out of range.
  if (error != std::errc{} || end != text.data() + text.size()) return {};
  return value;
}

std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
  std::u32string characters = ToUtf32(text);
  for (char32_t& character : characters) character = map(static_cast<utf8proc_int32_t>(character));
  return ToUtf8(characters);
}

}  // namespace

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // Blank text has no pieces, whereas "a,,b" has three, the middle one empty.
  if (Trim(text).empty()) return pieces;
  // Reaching the size itself lets a closing separator count: "a," gives "a" and an empty piece.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    pieces.push_back(Trim(text.substr(start, end - start)));
    start = end + 1;
  }
  return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (size_t start = text.find_first_not_of(kBlanks); start != text.npos;) {
    const size_t end = text.find_first_of(kBlanks, start);
    // For the last word `end` is npos; substr stops at the end of the text and the next search
    // returns npos, ending the loop.
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(kBlanks, end);
  }
  return words;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  // The search resumes after the inserted text, so replacing "a" with "aa" ends.
  for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string ToUpper(std::string_view text) { return MapCharacters(text, utf8proc_toupper); }

std::string ToLower(std::string_view text) { return MapCharacters(text, utf8proc_tolower); }

std::u32string ToUtf32(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    utf8proc_int32_t character = 0;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const auto length = utf8proc_iterate(bytes, std::ssize(text), &character);
    characters += length > 0 ? static_cast<char32_t>(character) : U'\uFFFD';
    // An invalid sequence costs one byte and leaves one replacement character, so the loop always
    // moves on.
    text.remove_prefix(length > 0 ? length : 1);
  }
  return characters;
}

std::string ToUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t character : text) {
    utf8proc_uint8_t encoded[4];
    bytes.append(encoded, encoded + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), encoded));
  }
  return bytes;
}

std::optional<int> ToInt(std::string_view text) { return ToNumber<int>(text); }

std::optional<float> ToFloat(std::string_view text) {
  const auto value = ToNumber<float>(text);
  // from_chars also reads "inf" and "nan", which are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> ToBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return {};
  return word == "true";
}

// Negative zero equals 0 and so is written without its sign.
std::string ToText(float value) { return fmt::format("{:.7G}", value == 0 ? 0.0f : value); }

}  // namespace vt
