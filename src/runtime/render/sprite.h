#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/render/texture.h"

namespace vt {

/// A picture by name: "hud/heart" is content/icons/hud/heart.svg, "mdi:heart" a white glyph of the icon font.
class Sprite {
public:
  Sprite() = default;
  explicit Sprite(std::string_view name) : _name(name) {}

  /// As content writes it. Throws for an unknown name; "none" is no picture.
  static Sprite Parse(std::string_view name);
  std::string Print() const { return *this ? _name : "none"; }

  const std::string& Name() const { return _name; }
  explicit operator bool() const { return !_name.empty(); }
  bool operator==(const Sprite&) const = default;

  /// Whether there is a picture of this name.
  bool Exists() const;
  /// The size the picture was drawn at, which gives its proportions; zero when there is none.
  Vec2 Size() const;
  /// The picture rasterised to look sharp with its longer side `pixels` long, at once when that size is new.
  /// Cheap after the first call. A missing picture logs one error and gives an empty region.
  TextureRegion Region(float pixels) const;
  /// The same for a picture that comes into view in play: a new large size is rasterised aside while a
  /// smaller one stands in, so that it never holds up a frame.
  TextureRegion RegionInPlay(float pixels) const;

  /// A picture and the length of its longer side in pixels.
  using Wanted = std::pair<Sprite, float>;
  /// Rasterises the sizes of those pictures that are new side by side, and waits for them.
  static void MakeAll(std::span<const Wanted> wanted);

private:
  std::string _name;
};

}  // namespace vt
