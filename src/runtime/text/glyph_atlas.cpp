/*
 * Packs rasterised glyphs into texture pages and remembers where each one lies. Find answers from
 * the map or has Store copy a new bitmap to a place that Reserve gives out, left to right in rows.
 * When the last page is full, TurnPage adds one or reuses the oldest, so an entry holds only until
 * its page is reused.
 */
#include "runtime/text/glyph_atlas.h"

#include <algorithm>

namespace vt {
namespace {

/// A clear frame around each glyph keeps its neighbours out when it is drawn scaled or turned.
constexpr int kFrame = 1;

}  // namespace

GlyphAtlas::Entry GlyphAtlas::Find(Font& font, std::uint32_t glyph, const GlyphLook& look) {
  const Key key{&font, glyph, look};
  if (const auto known = _entries.find(key); known != _entries.end()) return known->second;
  const Entry entry = Store(font.Rasterise(glyph, look));
  _entries.emplace(key, entry);
  return entry;
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& bitmap) {
  const glm::ivec2 size = bitmap.size + 2 * kFrame;
  // Glyphs without ink or too large for a page give an empty entry. Find remembers it as well, so
  // they are not rasterised again.
  if (bitmap.coverage.empty() || std::max(size.x, size.y) > _pageSize) return {};

  // The clear frame is written along with the glyph, which also wipes what a reused page held
  // there.
  std::vector<std::uint8_t> framed(size.x * size.y);
  for (int y = 0; y < bitmap.size.y; ++y) {
    std::copy_n(&bitmap.coverage[y * bitmap.size.x], bitmap.size.x, &framed[(y + kFrame) * size.x + kFrame]);
  }
  const glm::ivec2 at = Reserve(size);
  Texture& page = *_pages.back();
  page.Write(at.x, at.y, size.x, size.y, framed);

  const float texel = 1.0f / static_cast<float>(_pageSize);
  const Area uv{Vec2(at.x, at.y + size.y) * texel, Vec2(at.x + size.x, at.y) * texel};
  // Turns y down into y up. A bitmap of 8 by 10 at offset (1, -10) is 10 by 12 with its frame and
  // gets its bottom left at (0, -1), one frame below the baseline.
  const Vec2 bottomLeft(bitmap.offset.x - kFrame, kFrame - bitmap.offset.y - size.y);
  return {{&page, uv}, {bottomLeft, bottomLeft + Vec2(size)}};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
  // A new row starts below the tallest glyph of the row before it.
  if (_next.x + size.x > _pageSize) {
    _next = {0, _next.y + _rowHeight};
    _rowHeight = 0;
  }
  if (_pages.empty() || _next.y + size.y > _pageSize) TurnPage();
  const glm::ivec2 at = _next;
  _next.x += size.x;
  _rowHeight = std::max(_rowHeight, size.y);
  return at;
}

void GlyphAtlas::TurnPage() {
  if (std::ssize(_pages) < _mostPages) {
    _pages.push_back(std::make_unique<Texture>(_pageSize, _pageSize, Texture::Format::Coverage));
  } else {
    // The oldest page moves to the end, where Reserve fills it anew, and its entries must go
    // before their pixels are overwritten.
    std::ranges::rotate(_pages, _pages.begin() + 1);
    std::erase_if(_entries,
                  [&](const auto& entry) { return entry.second.region.texture == _pages.back().get(); });
  }
  _next = {0, 0};
  _rowHeight = 0;
}

std::size_t GlyphAtlas::Hash::operator()(const Key& key) const {
  // Looks that round to the same number only share a bucket; comparing the keys still tells them
  // apart.
  const auto look =
      static_cast<std::size_t>(key.look.size * 64 + key.look.shift * 8 + key.look.outline * 4096);
  return std::hash<const Font*>()(key.font) ^ (look << 20) ^ key.glyph;
}

}  // namespace vt
