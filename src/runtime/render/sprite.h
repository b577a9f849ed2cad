#pragma once

#include <string>
#include <string_view>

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
  /// The picture rasterised to look sharp with its longer side `pixels` long. Cheap after the first call.
  /// A missing picture logs one error and gives an empty region.
  TextureRegion Region(float pixels) const;

private:
  std::string _name;
};

}  // namespace vt
