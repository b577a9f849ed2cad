/*
 * Checks that glyph pictures stay correct while atlas pages are reused, and that painted text maps
 * one texel to one pixel. The first test compares the pixels behind a glyph's region before and
 * after many other sizes. The second reads the quad that PaintText leaves in a draw list.
 */
#include "runtime/text/glyph_atlas.h"

#include "runtime/text/text_painter.h"
#include "support/world_test.h"

namespace vt {
namespace {

using GlyphAtlasTest = WorldTest;

std::vector<std::uint8_t> PixelsOf(const TextureRegion& region) {
  const int width = region.texture->Width();
  // Both axes are scaled by the width, so the texture has to be square.
  const glm::ivec2 min = region.uv.min * static_cast<float>(width);
  const glm::ivec2 max = region.uv.max * static_cast<float>(width);
  std::vector<std::uint8_t> pixels;
  // The region's min.y is the larger one, so the rows run from max.y to min.y.
  for (int y = max.y; y < min.y; ++y) {
    for (int x = min.x; x < max.x; ++x) pixels.push_back(region.texture->Pixels()[y * width + x]);
  }
  return pixels;
}

TEST_F(GlyphAtlasTest, AGlyphSurvivesTheReuseOfItsPage) {
  const TextLayout::Glyph glyph = TextLayout(ShapedText::Of({"Ж"}), {}).Glyphs()[0];
  GlyphAtlas atlas(64, 2);
  const auto pixelsAt = [&](float size) {
    return PixelsOf(atlas.Find(*glyph.font, glyph.index, {size}).region);
  };
  const auto first = pixelsAt(20);
  // Twenty-nine other sizes pass through the small atlas before size 20 is asked for again.
  for (float size = 21; size < 50; ++size) pixelsAt(size);
  EXPECT_EQ(pixelsAt(20), first);
  EXPECT_FALSE(atlas.Find(*glyph.font, glyph.index, {150}).region);
}

TEST_F(GlyphAtlasTest, UprightTextIsPaintedTexelForPixelAtAnyScale) {
  const TextLayout layout(ShapedText::Of({"Ж"}), {});
  for (float scale : {0.7f, 1.0f, 2.37f, 9.0f}) {
    DrawList list;
    list.SetTransform({{scale, 0, 0}, {0, scale, 0}, {10.3f, 200.6f, 1}});
    PaintText(list, layout, {0.4f, 0.2f}, {});
    ASSERT_EQ(list.Vertices().size(), 6u);
    const DrawList::Vertex& first = list.Vertices()[0];
    const DrawList::Vertex& opposite = list.Vertices()[2];
    const Vec2 texels =
        glm::abs(opposite.uv - first.uv) * static_cast<float>(list.Batches()[0].texture->Width());
    EXPECT_LT(glm::distance(first.position, glm::round(first.position)), 0.01f) << scale;
    EXPECT_LT(glm::distance(opposite.position - first.position, texels), 0.01f) << scale;
    // At scale 1 this expects about 13.4 texels, at scale 9 about 104.8.
    EXPECT_NEAR(texels.y, 0.714f * 16 * scale + 2, 2.5f) << scale;
  }
}

}  // namespace
}  // namespace vt
