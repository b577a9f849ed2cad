#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace vt {

/// How a glyph is to be turned into pixels. All lengths are in pixels.
struct GlyphLook {
  float size = 0;     ///< The height of the em.
  float shift = 0;    ///< A fraction of a pixel to the right, for even spacing at small sizes.
  float outline = 0;  ///< Grows the shape by this much on every side.

  bool operator==(const GlyphLook&) const = default;
};

/// The coverage of one glyph, top row first.
struct GlyphBitmap {
  glm::ivec2 size{0};
  glm::ivec2 offset{0};  ///< From the pen to the top left pixel, y down.
  std::vector<std::uint8_t> coverage;
};

/// One face of one font file.
class Font {
public:
  /// Text is shaped once at this size, unhinted, and then scaled, so that it wraps alike on every screen.
  static constexpr int kShapingSize = 1024;

  /// Empty when the file is not a scalable font.
  static std::unique_ptr<Font> Open(FT_LibraryRec_* library, const std::string& file, int index);

  bool Has(char32_t code) const;
  GlyphBitmap Rasterise(std::uint32_t glyph, const GlyphLook& look);
  FT_FaceRec_* FaceForShaping();

private:
  struct Close {
    void operator()(FT_FaceRec_* face) const;
  };

  void Resize(float pixels);

  std::unique_ptr<FT_FaceRec_, Close> _face;
  float _size = 0;
};

}  // namespace vt
