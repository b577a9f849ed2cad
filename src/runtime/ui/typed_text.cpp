/*
 * Draws editable text with its selection and caret, shifted by a scroll offset that keeps the
 * caret in view. ShowCursor stores the cursor and scrolls to it, and Draw then paints from that
 * state. ScrollTo sets the limits for cursor moves and line scrolling alike. Layout coordinates
 * run down from the top left while areas run upwards, so y changes sign at each crossing.
 */
#include "runtime/ui/typed_text.h"

#include "runtime/render/draw_list.h"
#include "runtime/scene/schema.h"
#include "runtime/scene/time.h"
#include "runtime/ui/place.h"

namespace vt {
namespace {

constexpr float kBlinkSeconds = 1;
constexpr float kCaretWidth = 1.5f;
constexpr float kOverhang = 2;  // Room outside the rectangle for the caret and for tails and accents.

Area AreaOf(const TextLayout::Span& span, Vec2 topLeft) {
  // With the top at 100, a span at 20 that is 10 high reaches from 70 to 80.
  const Vec2 bottomLeft = topLeft + Vec2(span.corner.x, -span.corner.y - span.size.y);
  return {bottomLeft, bottomLeft + span.size};
}

}  // namespace

void TypedText::Describe(Schema<TypedText>& schema) {
  schema.Base<Text>().Field<&TypedText::caretColor>("caretColor");
  schema.Field<&TypedText::selectionColor>("selectionColor");
}

TypedText::TypedText() {
  // Typed tags stay visible as characters, and text that is too long scrolls instead of shrinking.
  markup = false;
  shrink = 1;
  align = Anchor::Left;
}

void TypedText::Draw(DrawList& list, const Area& area) const {
  const TextLayout& layout = LayoutIn(area.Size());
  const Vec2 topLeft = TopLeft(area);
  list.PushClip(area.Grown(kOverhang));
  if (_cursor) {
    for (const TextLayout::Span& span : layout.Selection(_cursor->selectionBegin, _cursor->selectionEnd)) {
      list.Fill(AreaOf(span, topLeft), selectionColor);
    }
  }
  Paint(list, layout, topLeft);
  // Each ShowCursor restarts the blink, so the caret is lit for the first half second after a
  // move.
  if (_cursor && std::fmod(Time::RealNow() - _movedAt, kBlinkSeconds) < kBlinkSeconds / 2) {
    const Area caret = AreaOf(layout.Caret(_cursor->caret), topLeft);
    // At a scale of 1.5 the width is 2.25 pixels, rounded to 2 and divided back into units; it is
    // never below one pixel.
    const float wholePixels = std::max(1.0f, std::round(kCaretWidth * list.Scale())) / list.Scale();
    list.Fill(Area::Around(caret.Center(), {wholePixels, caret.Size().y}), caretColor);
  }
  list.PopClip();
}

void TypedText::ShowCursor(const Cursor& cursor) {
  _cursor = cursor;
  _movedAt = Time::RealNow();
  const TextLayout& layout = ShownLayout();
  const TextLayout::Span caret = layout.Caret(cursor.caret);
  // The max scrolls far enough to show the caret's far edge: one ending at 130 in a box of 100
  // needs at least 30. The min comes last, so the near edge wins.
  ScrollTo(glm::min(glm::max(_scroll, caret.corner + caret.size - layout.Format().box), caret.corner));
}

void TypedText::HideCursor() {
  _cursor.reset();
  _scroll = Vec2(0);
}

bool TypedText::ScrollLines(float lines) {
  const Vec2 before = _scroll;
  ScrollTo(_scroll + Vec2(0, lines * ShownLayout().Lines().front().height));
  return _scroll != before;
}

void TypedText::ScrollTo(Vec2 scroll) {
  const TextLayout& layout = ShownLayout();
  const TextLayout::Line& first = layout.Lines().front();
  const TextLayout::Span end = layout.Caret(layout.Lines().back().end);
  // Alignment can start the first line before the box, which makes the least scroll negative.
  const Vec2 least = glm::min(Vec2(first.left, first.top), Vec2(0));
  const Vec2 farCorner(std::max(first.left + first.width, end.corner.x), end.corner.y + end.size.y);
  _scroll = glm::clamp(scroll, least, glm::max(farCorner - layout.Format().box, Vec2(0)));
  // Wrapped text scrolls only vertically, unwrapped text only horizontally.
  _scroll[wrap ? 0 : 1] = 0;
}

const TextLayout& TypedText::ShownLayout() const { return LayoutIn(Place::Of(object()).area.Size()); }

int TypedText::IndexAt(Vec2 pixel) const {
  const Place place = Place::Of(object());
  const Vec2 point = place.ToLocal(pixel) - TopLeft(place.area);
  return LayoutIn(place.area.Size()).IndexAt({point.x, -point.y});
}

}  // namespace vt
