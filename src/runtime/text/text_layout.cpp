/*
 * Breaks shaped text into lines, shrinks it if it must to fit its box, and works out where each
 * glyph goes. The constructor runs Break, perhaps Shrink, and then Place, in that order, because
 * placing needs the final lines and scale. Place also records the left and right edge of every
 * cluster that has glyphs, and the queries for caret, pointer and selection read these edges. Line
 * ends and edges are kept by letter index in reading order, while glyphs run from left to right.
 */
#include "runtime/text/text_layout.h"

#include <algorithm>

#include "runtime/text/letters.h"

namespace vt {
namespace {

// Lines measure the same in every font, so that changing the language moves nothing. In ems:
constexpr float kLineHeight = 1.25f;
constexpr float kBaselineBelowMiddle = 0.35f;  // Half a capital: capitals sit in the middle of their line.

constexpr float kSlack = 0.05f;  // A box made exactly as wide as its text must not wrap it through rounding.
constexpr int kShrinkSteps = 7;

// A box without a limit has nothing to align in, and infinity times an alignment of 0 would not be
// a number.
float Offset(float room, float used, float align) { return std::isfinite(room) ? (room - used) * align : 0; }

}  // namespace

TextLayout::TextLayout(std::shared_ptr<const ShapedText> text, const TextFormat& format)
    : _text(std::move(text)), _format(format) {
  // When the full size does not fit and no smaller one is allowed, the lines of this first attempt
  // are kept.
  if (!Break(1) && format.smallestSize < format.size) Shrink();
  Place();
}

bool TextLayout::Break(float scale) {
  _scale = scale;
  // Each attempt starts afresh, since Shrink calls this many times.
  _lines.clear();
  _size = Vec2(0);
  bool cutWord = false;
  for (const ShapedText::Paragraph& paragraph : _text->paragraphs) {
    int begin = paragraph.begin;
    // The body runs at least once, so an empty paragraph still gets a line and keeps its height.
    do {
      const int end = _format.wrap ? LineEnd(begin, paragraph.end, cutWord) : paragraph.end;
      AddLine(begin, end);
      begin = end;
    } while (begin < paragraph.end);
  }
  // A lone line may be taller than its box: most of its height is air.
  const bool fitsHeight = _lines.size() == 1 || _size.y <= _format.box.y + kSlack;
  // A word cut in two counts as not fitting, so a smaller size is tried before a cut is accepted.
  return !cutWord && fitsHeight && _size.x <= _format.box.x + kSlack;
}

// Returns a place after `begin` unless the paragraph is empty, which is what lets Break come to an
// end. With letters and blanks 10 wide and a box of 30, "ab cd" reaches 40 at the "c" and breaks
// at 3, the last place allowed; "abcde" has no such place and is cut at 3.
int TextLayout::LineEnd(int begin, int paragraphEnd, bool& cutWord) const {
  const auto& letters = _text->letters;
  int lastBreak = begin;
  float width = begin < paragraphEnd ? WidthOf(begin) : 0;
  for (int at = begin + 1; at < paragraphEnd; ++at) {
    // A line must not end inside a cluster, whose glyphs cannot be divided.
    if (!letters[at].startsCluster) continue;
    if (Letters::MayBreakBetween(letters[at - 1].code, letters[at].code)) lastBreak = at;
    width += WidthOf(at);
    // Blanks may hang over the edge, and the spacing after the last letter takes no room.
    if (Letters::IsBlank(letters[at].code) || width - SpacingAfter(at) <= _format.box.x + kSlack) continue;
    if (lastBreak > begin) return lastBreak;
    cutWord = true;
    return at;
  }
  return paragraphEnd;
}

void TextLayout::AddLine(int begin, int end) {
  Line line{.begin = begin, .end = end, .top = _size.y};
  // An empty line has no letter to measure, so it takes the height of the format's own size.
  float largest = begin == end ? _format.size * _scale : 0;
  float pen = 0;
  for (int at = begin; at < end; ++at) {
    pen += WidthOf(at);
    // Set only at letters that are not blank, so blanks at the end of the line do not shift
    // centred or right-aligned text.
    if (!Letters::IsBlank(_text->letters[at].code)) line.width = pen - SpacingAfter(at);
    largest = std::max(largest, SizeOf(at));
  }
  line.height = largest * kLineHeight;
  if (!_lines.empty()) line.top += line.height * (_format.lineSpacing - 1);
  _size = {std::max(_size.x, line.width), line.top + line.height};
  _lines.push_back(line);
}

void TextLayout::Shrink() {
  // Halves the range between a scale taken as fitting and one known to be too large. From size 32
  // down to 16 the first try is 24, and seven steps leave a gap of 0.125 pixels. The smallest size
  // is not tested, but accepted even if the text does not fit.
  float fitting = _format.smallestSize / _format.size;
  float tooLarge = 1;
  for (int step = 0; step < kShrinkSteps; ++step) {
    const float middle = (fitting + tooLarge) / 2;
    (Break(middle) ? fitting : tooLarge) = middle;
  }
  // The last try may have been one that failed, so the lines are made again for the scale that was
  // chosen.
  Break(fitting);
}

void TextLayout::Place() {
  _extents.resize(_text->letters.size());
  const float top = Offset(_format.box.y, _size.y, _format.align.y);
  auto paragraph = _text->paragraphs.begin();
  for (Line& line : _lines) {
    // The next paragraph begins one past the line feed at `end`, so this also notices an empty
    // one. One step is enough, as every paragraph has a line.
    if (line.begin > paragraph->end) ++paragraph;
    // Running text that is read from the right starts at the right; a short label stays where it was put.
    const bool wrapped = line.begin > paragraph->begin || line.end < paragraph->end;
    const bool mirrored = paragraph->rightToLeft && wrapped && _format.align.x == 0;
    line.top += top;
    PlaceLine(line, *paragraph, mirrored ? 1 : _format.align.x);
  }
}

void TextLayout::PlaceLine(Line& line, const ShapedText::Paragraph& paragraph, float align) {
  line.left = Offset(_format.box.x, line.width, align);
  // The baseline lies 0.78 of the height down: at size 20 the line is 25 high and the baseline
  // 19.5 below its top, 7 below the middle.
  Vec2 pen(line.left, line.top + line.height * (0.5f + kBaselineBelowMiddle / kLineHeight));
  if (paragraph.rightToLeft) {
    // The blanks at the end hang over on the left.
    for (int at = line.end - 1; at >= line.begin && Letters::IsBlank(_text->letters[at].code); --at) {
      // The line's width leaves these blanks out, so the pen starts before the left edge by as
      // much as they take.
      pen.x -= WidthOf(at);
    }
  }

  int cluster = -1;
  for (const ShapedText::Glyph& glyph : paragraph.glyphs) {
    // Glyphs are in visual order for the whole paragraph, so the ones of this line have to be
    // picked out by their letter.
    if (glyph.letter < line.begin || glyph.letter >= line.end) continue;
    if (glyph.letter != cluster) {
      // The glyph advances do not include letter spacing. Going on from the edge of the last
      // cluster adds it once per cluster, not once per glyph.
      if (cluster >= 0) pen.x = _extents[cluster].right;
      cluster = glyph.letter;
      _extents[cluster] = {pen.x, pen.x + WidthOf(cluster)};
    }
    const ShapedText::Letter& letter = _text->letters[cluster];
    const float size = SizeOf(cluster);
    if (!Letters::IsBlank(letter.code)) {
      _glyphs.push_back({glyph.font, glyph.index, pen + glyph.offset * size, size, letter.color});
    }
    pen.x += glyph.advance * size;
  }
}

float TextLayout::SizeOf(int letter) const {
  // Sizes from tags are scaled too, so shrinking keeps the proportions of the text.
  return _text->letters[letter].size.value_or(_format.size) * _scale;
}

float TextLayout::SpacingAfter(int letter) const {
  const ShapedText::Letter& shaped = _text->letters[letter];
  // Arabic letters are joined, and must stay so.
  return shaped.startsCluster && !shaped.rightToLeft ? _format.letterSpacing * SizeOf(letter) : 0;
}

float TextLayout::WidthOf(int letter) const {
  return _text->letters[letter].advance * SizeOf(letter) + SpacingAfter(letter);
}

float TextLayout::CaretX(const Line& line, int index) const {
  const auto& letters = _text->letters;
  // The caret stands at the leading edge of its letter, which is the right one when the letter
  // reads from the right.
  if (index < line.end && letters[index].startsCluster) {
    return letters[index].rightToLeft ? _extents[index].right : _extents[index].left;
  }
  // At the end of the line or inside a cluster it goes to the trailing edge of the nearest cluster
  // before it.
  for (int at = std::min(index, line.end) - 1; at >= line.begin; --at) {
    if (letters[at].startsCluster) return letters[at].rightToLeft ? _extents[at].left : _extents[at].right;
  }
  return line.left;
}

const TextLayout::Line& TextLayout::LineAt(int index) const {
  // Finds the last line that begins at or before `index`: with lines beginning at 0, 3 and 7,
  // index 3 or 5 is on the second. The index must not be negative, or there would be no line to
  // step back to.
  return *std::prev(std::ranges::upper_bound(_lines, index, {}, &Line::begin));
}

TextLayout::Span TextLayout::Caret(int index) const {
  const Line& line = LineAt(index);
  return {{CaretX(line, index), line.top}, {0, line.height}};
}

int TextLayout::IndexAt(Vec2 point) const {
  auto line = _lines.begin();
  while (line + 1 != _lines.end() && point.y >= line->top + line->height) ++line;
  // The end of a wrapped line is the start of the next, where the caret would be shown.
  const bool wrapped = line + 1 != _lines.end() && (line + 1)->begin == line->end;
  const auto distance = [&](int index) { return std::abs(CaretX(*line, index) - point.x); };

  int nearest = line->begin;
  for (int at = line->begin + 1; at <= line->end; ++at) {
    const bool isStop = at < line->end ? _text->letters[at].startsCluster : !wrapped;
    // Only a closer place wins, so of two equally near the earlier one stays. All places are
    // tried, as x need not grow with the index in mixed directions.
    if (isStop && distance(at) < distance(nearest)) nearest = at;
  }
  return nearest;
}

std::vector<TextLayout::Span> TextLayout::Selection(int begin, int end) const {
  std::vector<Span> spans;
  for (const Line& line : _lines) {
    for (int at = std::max(begin, line.begin); at < std::min(end, line.end); ++at) {
      const auto [left, right] = _extents[at];
      if (!_text->letters[at].startsCluster) continue;
      // Joins a letter to the span before it when it begins where that one ends. In right-to-left
      // text the next letter lies to the left and so starts a span of its own.
      const bool continues = !spans.empty() && spans.back().corner.y == line.top &&
                             std::abs(spans.back().corner.x + spans.back().size.x - left) < kSlack;
      if (continues) {
        spans.back().size.x += right - left;
      } else {
        spans.push_back({{left, line.top}, {right - left, line.height}});
      }
    }
  }
  return spans;
}

}  // namespace vt
