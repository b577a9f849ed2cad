/*
 * Shapes and lays out a label when it is measured or drawn, and paints the result. Drawing and
 * both preferred sizes build a format for their box and pass it to Refresh, which redoes only what
 * has changed. The language is shared by all labels and is compared along with the text, so a
 * change reaches each label at its next use.
 */
#include "runtime/ui/text.h"

#include "runtime/scene/schema.h"
#include "runtime/text/text_painter.h"

namespace vt {
namespace {

std::string currentLanguage = "en";

// Multiplying the alphas lets the outline and the shadow fade out together with the text.
Color Faded(Color color, float opacity) { return color.WithAlpha(color.a * opacity); }

}  // namespace

void Text::Describe(Schema<Text>& schema) {
  schema.Base<Graphic>();
  schema.Field<&Text::text>("text").Field<&Text::upper>("upper").Field<&Text::markup>("markup");
  schema.Field<&Text::font>("font").Field<&Text::size>("size").Field<&Text::bold>("bold");
  schema.Field<&Text::align>("align").Field<&Text::wrap>("wrap").Field<&Text::shrink>("shrink");
  schema.Field<&Text::spacing>("spacing").Field<&Text::lineSpacing>("lineSpacing");
  schema.Field<&Text::outline>("outline").Field<&Text::outlineColor>("outlineColor");
  schema.Field<&Text::shadow>("shadow").Field<&Text::shadowColor>("shadowColor");
}

void Text::SetLanguage(std::string code) { currentLanguage = std::move(code); }

void Text::Draw(DrawList& list, const Area& area) const {
  if (!text.empty() && color.a > 0) Paint(list, LayoutIn(area.Size()), area.At({0, 1}));
}

void Text::Paint(DrawList& list, const TextLayout& layout, Vec2 topLeft) const {
  // Painted from back to front: shadow, outline, then the letters, which would otherwise be
  // covered.
  if (shadow != Vec2(0))
    PaintText(list, layout, topLeft + shadow, {Faded(shadowColor, color.a), false, outline});
  if (outline > 0) PaintText(list, layout, topLeft, {Faded(outlineColor, color.a), false, outline});
  PaintText(list, layout, topLeft, {color});
}

float Text::PreferredWidth() const {
  return Refresh(_unwrapped, FormatFor(Vec2(TextFormat::kUnbounded))).Size().x;
}

float Text::PreferredHeight(float width) const {
  return Refresh(_wrapped, FormatFor({width, TextFormat::kUnbounded})).Size().y;
}

const TextLayout& Text::LayoutIn(Vec2 box) const { return Refresh(_shown, FormatFor(box)); }

TextFormat Text::FormatFor(Vec2 box) const {
  const Vec2 anchor = AnchorPoint(align);
  return {.box = box,
          .size = size,
          .smallestSize = size * shrink,
          .letterSpacing = spacing,
          .lineSpacing = lineSpacing,
          .align = {anchor.x, 1 - anchor.y},
          .wrap = wrap};
}

const TextLayout& Text::Refresh(std::optional<TextLayout>& layout, const TextFormat& format) const {
  // These names bind to the members of TextSource by position, so their order must match both the
  // comparison and the assignment below.
  const auto& [shapedText, typeface, shapedBold, shapedMarkup, upperCase, language] = _source;
  if (!_shaped || std::tie(text, font, bold, markup, upper, currentLanguage) !=
                      std::tie(shapedText, typeface, shapedBold, shapedMarkup, upperCase, language)) {
    _source = {text, font, bold, markup, upper, currentLanguage};
    _shaped = ShapedText::Of(_source);
    // All three were laid out from the old shaped text, so none may survive it. References
    // returned earlier end here too.
    _unwrapped = _wrapped = _shown = std::nullopt;
  }
  if (!layout || layout->Format() != format) layout.emplace(_shaped, format);
  return *layout;
}

}  // namespace vt
