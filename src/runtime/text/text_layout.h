#pragma once

#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "runtime/text/shaped_text.h"

namespace vt {

/// How shaped text is set into a box.
struct TextFormat {
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

  Vec2 box{kUnbounded};
  float size = 16;
  float smallestSize = kUnbounded;  ///< Text that does not fit shrinks, down to this size.
  float letterSpacing = 0;          ///< In ems.
  float lineSpacing = 1;
  Vec2 align{0};  ///< 0 is left or top, 1 right or bottom.
  bool wrap = true;

  bool operator==(const TextFormat&) const = default;
};

/// Shaped text broken into lines and placed. Positions count from the box's top left corner, y down.
class TextLayout {
public:
  struct Glyph {
    Font* font = nullptr;
    std::uint32_t index = 0;
    Vec2 pen{0};
    float size = 0;
    std::optional<Color> color;
  };

  struct Line {
    int begin = 0;
    int end = 0;  ///< Past the last letter; a line feed belongs to no line.
    float left = 0;
    float top = 0;
    float width = 0;  ///< Without the blanks that hang over the end.
    float height = 0;
  };

  /// A stretch of a line, or the caret when it has no width.
  struct Span {
    Vec2 corner{0};
    Vec2 size{0};
  };

  TextLayout(std::shared_ptr<const ShapedText> text, const TextFormat& format);

  const TextFormat& Format() const { return _format; }
  std::span<const Glyph> Glyphs() const { return _glyphs; }
  std::span<const Line> Lines() const { return _lines; }
  Vec2 Size() const { return _size; }

  /// The line on which the caret stands when `index` letters are before it.
  const Line& LineAt(int index) const;
  /// Where the caret stands when `index` letters are before it.
  Span Caret(int index) const;
  /// The caret position nearest to a point.
  int IndexAt(Vec2 point) const;
  /// What to highlight when the letters from `begin` up to `end` are selected.
  std::vector<Span> Selection(int begin, int end) const;

private:
  /// The horizontal extent of a letter's cluster.
  struct Extent {
    float left = 0;
    float right = 0;
  };

  /// Breaks the text into lines; true when they fit the box and no word had to be cut.
  bool Break(float scale);
  int LineEnd(int begin, int paragraphEnd, bool& cutWord) const;
  void AddLine(int begin, int end);
  void Shrink();
  void Place();
  void PlaceLine(Line& line, const ShapedText::Paragraph& paragraph, float align);

  float SizeOf(int letter) const;
  float SpacingAfter(int letter) const;
  float WidthOf(int letter) const;
  float CaretX(const Line& line, int index) const;

  std::shared_ptr<const ShapedText> _text;
  TextFormat _format;
  float _scale = 1;
  Vec2 _size{0};
  std::vector<Line> _lines;
  std::vector<Glyph> _glyphs;
  std::vector<Extent> _extents;
};

}  // namespace vt
