#pragma once

#include "runtime/render/sprite.h"
#include "runtime/ui/graphic.h"
#include "runtime/ui/insets.h"

namespace vt {

class Camera;

/// The way an image fills, or fades out.
enum class Sweep { None, Right, Left, Up, Down, Clockwise, CounterClockwise, Outwards };

/// A picture (a sprite, what a camera sees, or a region given by code), or else a panel, a ring or a bar.
class Image : public Graphic {
public:
  static void Describe(Schema<Image>& schema);

  Image() { blocksPointer = true; }

  void Draw(DrawList& list, const Area& area) const override;
  /// The pixels that the longer side of the sprite covers when drawn in `area` at `scale` pixels a unit;
  /// zero when no sprite is drawn.
  float SpriteSide(const Area& area, float scale) const;

  Sprite sprite;
  Ref<Camera> camera;     ///< One with a render target.
  TextureRegion region;   ///< A picture made by code; it must outlive its use here.
  bool stretch = false;   ///< Lets a sprite lose its proportions to cover the rectangle.
  bool additive = false;  ///< Adds light instead of covering.
  Color shadowColor{0, 0, 0, 0};
  Vec2 shadowOffset{0, -3};  ///< Of a sprite's shadow; zero makes it an outline.

  Color shade{1, 1, 1, 1};   ///< Multiplies the colour towards the bottom of a panel.
  Sweep fade = Sweep::None;  ///< Makes a plain rectangle fade to nothing in that direction.
  Insets corners;        ///< Radii: one for all, two for the diagonals, or four clockwise from the top left.
  bool chamfer = false;  ///< Cuts the corners straight.
  bool round = false;    ///< A disc, or a pill; also cuts a camera's picture.
  float border = 0;
  Color borderColor{1, 1, 1, 1};
  float glow = 0;  ///< The width of a halo, or of a soft shadow.
  Color glowColor{0, 0, 0, 0.5f};
  float ring = 0;  ///< Makes it a ring this thick.

  float fill = 1;  ///< How much of it shows, from 0 to 1.
  Sweep fillTo = Sweep::Right;
  Color emptyColor{0, 0, 0, 0};  ///< Of the rest of a ring or of a segmented bar.
  int segments = 0;              ///< Cuts a bar or a ring into so many pieces.
  float segmentGap = 3;
  float slant = 0;  ///< How far the top of a horizontal bar's segments leans to the right.

private:
  bool Radial() const { return fillTo == Sweep::Clockwise || fillTo == Sweep::CounterClockwise; }
  /// The size of the sprite within an area: its own proportions, unless it stretches.
  Vec2 SpriteSize(const Area& area) const;
  /// The part of an area between two fractions along `fillTo`.
  Area Strip(const Area& area, float from, float to) const;

  void DrawShape(DrawList& list, const Area& area) const;
  void DrawSprite(DrawList& list, const Area& area) const;
  void DrawPicture(DrawList& list, const Area& area, const TextureRegion& picture, Color tint) const;
  void DrawRing(DrawList& list, const Area& area) const;
  void DrawSegments(DrawList& list, const Area& area) const;
  void DrawFade(DrawList& list, const Area& area) const;
  void DrawPanel(DrawList& list, const Area& area) const;
};

}  // namespace vt
