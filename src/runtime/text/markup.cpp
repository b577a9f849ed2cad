/*
 * Turns marked-up text into letters that each carry the colour, size and weight in force at their
 * place. ParseMarkup walks the code points and offers what stands between angle brackets to
 * OpenTags, which keeps one stack per kind of tag. Whatever it refuses stays in the text as
 * ordinary letters.
 */
#include "runtime/text/markup.h"

#include "runtime/core/strings.h"
#include "runtime/scene/content.h"

namespace vt {
namespace {

constexpr float kLargestSize = 1000;

std::optional<Color> TagColor(std::string_view value) {
  // Only a value with "#" is read as hexadecimal, so a palette name such as "face" is not mistaken
  // for digits.
  return value.starts_with('#') ? Color::FromHex(value) : Content::Get().PaletteColor(value);
}

std::optional<float> TagSize(std::string_view value) {
  const std::optional<float> size = ToFloat(value);
  // An empty optional compares less than any number, so a value that is no number fails here as 0
  // does.
  return size > 0 && size <= kLargestSize ? size : std::nullopt;
}

/// The values of one kind of tag that are open, innermost last.
template <class T>
class Nest {
public:
  // An unreadable value opens nothing, and the false makes the whole tag show as text.
  bool Open(std::optional<T> value) {
    if (value) _values.push_back(*value);
    return value.has_value();
  }

  bool Close() {
    // A closing tag with nothing to close is refused, and so is shown.
    if (_values.empty()) return false;
    _values.pop_back();
    return true;
  }

  std::optional<T> Innermost() const {
    return _values.empty() ? std::nullopt : std::optional<T>(_values.back());
  }

private:
  std::vector<T> _values;
};

/// The tags that are open at the reading position.
class OpenTags {
public:
  /// False when the text between the brackets is no tag.
  bool Take(std::string_view tag) {
    if (tag == "b") return _bold.Open(true);
    // Each kind closes on its own stack, so `<b><size=20></b></size>` is fine although the tags
    // cross.
    if (tag == "/b") return _bold.Close();
    if (tag == "/size") return _sizes.Close();
    if (tag == "/color") return _colors.Close();
    // Without a "=" this is the whole tag, which does no harm, as the tests below ask for the
    // sign.
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag.starts_with("size=")) return _sizes.Open(TagSize(value));
    if (tag.starts_with("color=")) return _colors.Open(TagColor(value));
    return false;
  }

  StyledLetter Style(char32_t code) const {
    return {code, _colors.Innermost(), _sizes.Innermost(), _bold.Innermost().has_value()};
  }

private:
  Nest<bool> _bold;
  Nest<float> _sizes;
  Nest<Color> _colors;
};

}  // namespace

std::vector<StyledLetter> ParseMarkup(std::string_view text) {
  const std::u32string codes = ToUtf32(text);
  std::vector<StyledLetter> letters;
  OpenTags tags;
  for (std::size_t at = 0; at < codes.size(); ++at) {
    const std::size_t end = codes[at] == U'<' ? codes.find(U'>', at) : codes.npos;
    // After a refusal only the "<" becomes a letter and reading goes on right behind it. In
    // "a<b<b>c" the first try, "b<b", is no tag, but the `<b>` within it is still found and makes
    // the "c" bold.
    if (end != codes.npos && tags.Take(ToUtf8(codes.substr(at + 1, end - at - 1)))) {
      at = end;
    } else {
      letters.push_back(tags.Style(codes[at]));
    }
  }
  return letters;
}

std::vector<StyledLetter> ParsePlain(std::string_view text) {
  std::vector<StyledLetter> letters;
  for (char32_t code : ToUtf32(text)) letters.push_back({.code = code});
  return letters;
}

}  // namespace vt
