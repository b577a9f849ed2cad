#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/render/texture.h"
#include "runtime/scene/system.h"
#include "runtime/text/font.h"

namespace vt {

/// Keeps the glyphs that have been drawn, each at the pixel size it was drawn at, in a few textures.
/// When these are full the oldest is reused, and its glyphs are made again if they are still wanted.
class GlyphAtlas : public SystemOf<GlyphAtlas> {
public:
  struct Entry {
    TextureRegion region;  ///< Empty for a glyph without ink.
    Area pixels;           ///< Around the pen, y up.
  };

  explicit GlyphAtlas(int pageSize = 1024, int mostPages = 8) : _pageSize(pageSize), _mostPages(mostPages) {}

  /// Rasterises the glyph when it is not there yet.
  Entry Find(Font& font, std::uint32_t glyph, const GlyphLook& look);

private:
  struct Key {
    const Font* font;
    std::uint32_t glyph;
    GlyphLook look;

    bool operator==(const Key&) const = default;
  };

  struct Hash {
    std::size_t operator()(const Key& key) const;
  };

  Entry Store(const GlyphBitmap& bitmap);
  glm::ivec2 Reserve(glm::ivec2 size);
  void TurnPage();

  int _pageSize;
  int _mostPages;
  std::vector<std::unique_ptr<Texture>> _pages;  ///< Oldest first; the last is being filled, row by row.
  glm::ivec2 _next{0};
  int _rowHeight = 0;
  std::unordered_map<Key, Entry, Hash> _entries;
};

}  // namespace vt
