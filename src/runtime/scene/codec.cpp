/*
 * Implements the text forms that need no template: flags, whole numbers, enumerators, rows of
 * numbers, colours and object links. Text that fits no form ends in `Fail` with the text quoted,
 * so callers never get a half-read value.
 */
#include "runtime/scene/codec.h"

#include <algorithm>
#include <charconv>

#include "runtime/scene/content.h"

namespace vt {

std::string ToText(const Value& value) {
  return std::visit(
      []<class T>(const T& held) -> std::string {
        if constexpr (std::is_same_v<T, std::monostate>)
          return {};
        else
          return codec::Print(held);
      },
      value);
}

Link Relinker::Follow(Link link) const {
  // An object outside the copied original is not in the map, and its link is returned unchanged.
  const auto found = _copies.find(link.target());
  return found != _copies.end() ? found->second->link() : link;
}

namespace codec {

bool ParseBool(std::string_view text) {
  if (const auto flag = ToBool(text)) return *flag;
  Fail("\"{}\" is not true or false", text);
}

int ParseInt(std::string_view text) {
  if (const auto number = ToInt(text)) return *number;
  // Read as unsigned so that a mask may use all 32 bits: "0xff" is 255 and "0xffffffff" becomes
  // -1. Trailing characters are refused.
  if (text.starts_with("0x")) {
    unsigned mask = 0;
    const auto [end, error] = std::from_chars(text.data() + 2, text.data() + text.size(), mask, 16);
    if (error == std::errc{} && end == text.data() + text.size()) return static_cast<int>(mask);
  }
  Fail("\"{}\" is not a whole number", text);
}

int ParseEnumerator(std::string_view text, std::span<const std::string_view> names) {
  // A number is taken as the index itself. An unknown name gives `names.size()`, which the range
  // check below rejects.
  const int index = ToInt(text).value_or(std::ranges::find(names, text) - names.begin());
  if (index < 0 || index >= std::ssize(names)) Fail("\"{}\" is not one of {}", text, fmt::join(names, ", "));
  return index;
}

Vec4 ParseNumbers(std::string_view text, int width) {
  const auto words = Words(text);
  // One word serves every place: "2" with width 3 gives 2, 2, 2 and leaves the fourth at 0.
  if (words.size() != 1 && std::ssize(words) != width) Fail("\"{}\" should be {} number(s)", text, width);
  Vec4 numbers{0};
  for (int i = 0; i < width; ++i) {
    const auto number = ToFloat(words[words.size() == 1 ? 0 : i]);
    if (!number) Fail("\"{}\" should be {} number(s)", text, width);
    numbers[i] = *number;
  }
  return numbers;
}

Color ParseColor(std::string_view text) {
  const auto words = Words(text);
  if (words.size() == 4) return Color::FromVec4(ParseNumbers(text, 4));
  // Three numbers carry no opacity, so it is set to 1.
  if (words.size() == 3) return Color::FromVec4(ParseNumbers(text, 3)).WithAlpha(1);

  std::optional<Color> color;
  // Any other count of words leaves `color` empty and fails below.
  if (words.size() == 1 || words.size() == 2) {
    color = text.starts_with('#') ? Color::FromHex(words[0]) : Content::Get().PaletteColor(words[0]);
  }
  if (!color) Fail("\"{}\" is not a colour", text);
  // "accent 0.5" takes the palette's colour and replaces its opacity.
  return words.size() == 2 ? color->WithAlpha(ParseNumbers(words[1], 1).x) : *color;
}

Object* ParseLink(std::string_view text, Object* origin) {
  if (text.empty() || text == "none") return nullptr;
  if (text.starts_with('@')) return &Content::Get().Template(text.substr(1));
  // Paths are looked up from `origin`; without one, just templates and "none" can be linked.
  Object* target = origin ? origin->Find(text).get() : nullptr;
  if (!target) Fail("there is no object at \"{}\"", text);
  return target;
}

std::string PrintNumbers(Vec4 numbers, int width) {
  std::string text = ToText(numbers[0]);
  for (int i = 1; i < width; ++i) text += ' ' + ToText(numbers[i]);
  return text;
}

}  // namespace codec
}  // namespace vt
