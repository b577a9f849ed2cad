/*
 * Opens one scalable face with FreeType and turns its glyphs into coverage bitmaps. Drawing and
 * shaping share that face, so both go through Resize first, and a face handed out for shaping
 * keeps its size only until a Rasterise at another. Rasterise loads an outline, shifts it, grows
 * it if asked, renders it and copies the pixels out of FreeType's memory.
 */
#include "runtime/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <cmath>
#include <utility>

namespace vt {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

void Grow(FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  // Without a stroker the glyph stays as it was and is drawn ungrown.
  if (FT_Stroker_New(glyph->library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

GlyphBitmap Copy(const FT_BitmapGlyphRec& rendered) {
  const FT_Bitmap& source = rendered.bitmap;
  // FreeType measures `top` upwards from the baseline, so a top of 12 becomes an offset of -12.
  GlyphBitmap bitmap{.size = {source.width, source.rows}, .offset = {rendered.left, -rendered.top}};
  bitmap.coverage.reserve(source.width * source.rows);
  for (int y = 0; y < bitmap.size.y; ++y) {
    // Rows may be padded: with a pitch of 8 and a width of 5, three bytes are skipped after each
    // row.
    const std::uint8_t* row = source.buffer + y * source.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + source.width);
  }
  return bitmap;
}

}  // namespace

std::unique_ptr<Font> Font::Open(FT_Library library, const std::string& file, int index) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.c_str(), index, &face) != 0) return nullptr;
  auto font = std::make_unique<Font>();
  font->_face.reset(face);
  // A face that cannot be scaled is closed here, together with the font that owns it.
  return FT_IS_SCALABLE(face) ? std::move(font) : nullptr;
}

bool Font::Has(char32_t code) const { return FT_Get_Char_Index(_face.get(), code) != 0; }

GlyphBitmap Font::Rasterise(std::uint32_t glyph, const GlyphLook& look) {
  Resize(look.size);
  // Light hinting sharpens horizontal edges and leaves the widths, and so the layout, alone.
  if (FT_Load_Glyph(_face.get(), glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
  FT_Outline_Translate(&_face->glyph->outline, ToFixed(look.shift), 0);

  FT_Glyph shape = nullptr;
  if (FT_Get_Glyph(_face->glyph, &shape) != 0) return {};
  if (look.outline > 0) Grow(shape, look.outline);

  GlyphBitmap bitmap;
  // On success the outline is freed and `shape` becomes the bitmap glyph; on failure it is still
  // the outline. Either way one FT_Done_Glyph is due.
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
    bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(shape));
  }
  FT_Done_Glyph(shape);
  return bitmap;
}

FT_Face Font::FaceForShaping() {
  Resize(kShapingSize);
  return _face.get();
}

void Font::Resize(float pixels) {
  // With no resolution given FreeType assumes 72 dots per inch, where a point is a pixel.
  if (std::exchange(_size, pixels) != pixels) FT_Set_Char_Size(_face.get(), 0, ToFixed(pixels), 0, 0);
}

void Font::Close::operator()(FT_Face face) const { FT_Done_Face(face); }

}  // namespace vt
