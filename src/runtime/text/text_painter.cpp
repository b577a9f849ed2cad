/*
 * Turns a layout's glyphs into pictures on a draw list. Each glyph's size in target pixels picks a
 * raster from the atlas, and under an upright transform the pen is snapped to the pixel grid.
 * Sizes, shifts and outlines are rounded, so that few different rasters are asked for.
 */
#include "runtime/text/text_painter.h"

#include "runtime/text/glyph_atlas.h"

namespace vt {
namespace {

// In pixels.
constexpr float kSmallestSize = 2;
constexpr float kFineSize = 24;       // Below it, a glyph's place and size matter to a fraction of a pixel.
constexpr float kLargestGlyph = 192;  // Above it, glyphs are magnified.

constexpr float kFineShifts = 3;
constexpr float kSizesPerDoubling = 24;

float RoundTo(float value, float step) { return std::round(value / step) * step; }

/// Sizes come in steps too small to see, so that text which grows or shrinks does not flood the atlas.
float AtlasSize(float pixels) {
  if (pixels < kFineSize) return RoundTo(pixels, 0.5f);
  // Steps of equal ratio, each a factor of 2^(1/24) or about 3%.
  return std::exp2(RoundTo(std::log2(std::min(pixels, kLargestGlyph)), 1 / kSizesPerDoubling));
}

// The strict comparison also turns down a scale of zero and a mirrored one.
bool IsUpright(const glm::mat3& transform) {
  constexpr float kTolerance = 1e-4f;
  const float scale = transform[0].x;
  return std::abs(transform[0].y) + std::abs(transform[1].x) + std::abs(transform[1].y - scale) <
         kTolerance * scale;
}

}  // namespace

void PaintText(DrawList& list, const TextLayout& layout, Vec2 topLeft, const TextInk& ink) {
  const float scale = list.Scale();
  const bool upright = IsUpright(list.Transform());
  const Vec2 origin = list.Transform()[2];

  for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
    Vec2 pen = topLeft + Vec2(glyph.pen.x, -glyph.pen.y);
    const float pixels = glyph.size * scale;
    if (pixels < kSmallestSize || list.Hides(Area::Around(pen, Vec2(glyph.size * 4)))) continue;

    GlyphLook look{.size = AtlasSize(pixels)};
    float unitsPerPixel = glyph.size / look.size;
    if (upright && pixels <= kLargestGlyph) {
      const Vec2 exact = origin + pen * scale;
      const float shifts = pixels < kFineSize ? kFineShifts : 1;
      // For small text an exact x of 10.4 becomes 10 1/3: the pen goes to pixel 10 and the raster
      // itself carries the third.
      const float x = std::round(exact.x * shifts) / shifts;
      look.shift = RoundTo(x - std::floor(x), 1 / kFineShifts);
      pen = (Vec2(std::floor(x), std::round(exact.y)) - origin) / scale;
      // One raster pixel now covers one target pixel, so the rounded atlas size is not stretched
      // back to the exact one.
      unitsPerPixel = 1 / scale;
    }
    look.outline = RoundTo(ink.outline / unitsPerPixel, 0.25f);

    const GlyphAtlas::Entry entry = GlyphAtlas::Get().Find(*glyph.font, glyph.index, look);
    if (!entry.region) continue;
    Color color = ink.takesTagColors && glyph.color ? *glyph.color : ink.color;
    // A tag's alpha counts even where its colour is not taken, so a shadow fades along with its
    // letter.
    color.a = ink.color.a * (glyph.color ? glyph.color->a : 1);
    list.Picture({pen + entry.pixels.min * unitsPerPixel, pen + entry.pixels.max * unitsPerPixel},
                 entry.region, color);
  }
}

}  // namespace vt
