/*
 * Draws an image through a draw list in one of several ways. Draw picks a ring, a segmented bar or
 * a whole shape, and cuts a partly filled straight shape with a clip. DrawShape then goes by
 * content: a sprite first, next a camera's picture or a region, and last a plain fade or panel.
 * Radial fills are built from wedges or arcs instead of a clip. Corner points run counterclockwise
 * from the bottom left, with y pointing up.
 */
#include "runtime/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/render/camera.h"
#include "runtime/render/draw_list.h"
#include "runtime/scene/schema.h"

namespace vt {
namespace {

constexpr int kDiscSides = 48;
constexpr float kOutlineWidth = 2;
constexpr float kFullTurn = 360;

/// A unit vector, for degrees clockwise from the top.
Vec2 Heading(float degrees) { return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }

std::array<Vec2, 4> CornersOf(const Area& area) {
  return {area.min, area.At({1, 0}), area.max, area.At({0, 1})};
}

/// Calls `draw` with the triangles that cover a swept part of a rectangle, an eighth of a turn each.
template <class Draw>
void ForEachWedge(const Area& area, float fraction, bool clockwise, Draw draw) {
  constexpr float kEighth = kFullTurn / 8;
  // Dividing by the larger component moves a point of the unit circle onto the square around it,
  // which the half size stretches to the rectangle. At 45 degrees both components are about 0.71,
  // giving (1, 1), the top right corner.
  const auto rim = [&](float degrees) {
    const Vec2 heading = Heading(clockwise ? degrees : -degrees);
    return area.Center() + area.Size() / 2.0f * heading / std::max(std::abs(heading.x), std::abs(heading.y));
  };
  // Steps of 45 degrees end on the corners, so no wedge cuts across one. A fraction of 0.3 reaches
  // 108 degrees, in wedges of 45, 45 and 18; zero gives none.
  for (float from = 0; from < fraction * kFullTurn; from += kEighth) {
    std::array wedge{area.Center(), rim(from), rim(std::min(from + kEighth, fraction * kFullTurn))};
    // Clockwise sweeps visit the rim the other way round; the swap gives both directions the same
    // winding.
    if (clockwise) std::swap(wedge[1], wedge[2]);
    draw(wedge);
  }
}

}  // namespace

void Image::Describe(Schema<Image>& schema) {
  schema.Base<Graphic>().Field<&Image::sprite>("sprite").Field<&Image::camera>("camera");
  schema.Field<&Image::stretch>("stretch").Field<&Image::additive>("additive");
  schema.Field<&Image::shadowColor>("shadowColor").Field<&Image::shadowOffset>("shadowOffset");
  schema.Field<&Image::shade>("shade").Field<&Image::fade>("fade").Field<&Image::ring>("ring");
  schema.Field<&Image::corners>("corners").Field<&Image::chamfer>("chamfer").Field<&Image::round>("round");
  schema.Field<&Image::border>("border").Field<&Image::borderColor>("borderColor");
  schema.Field<&Image::glow>("glow").Field<&Image::glowColor>("glowColor");
  schema.Field<&Image::fill>("fill").Field<&Image::fillTo>("fillTo").Field<&Image::emptyColor>("emptyColor");
  schema.Field<&Image::segments>("segments")
      .Field<&Image::segmentGap>("segmentGap")
      .Field<&Image::slant>("slant");
}

// Fractions count from the side where the fill starts: with Left, 0 to 0.3 covers the width from
// 0.7 to 1.
Area Image::Strip(const Area& area, float from, float to) const {
  switch (fillTo) {
    case Sweep::Left: return {area.At({1 - to, 0}), area.At({1 - from, 1})};
    case Sweep::Up: return {area.At({0, from}), area.At({1, to})};
    case Sweep::Down: return {area.At({0, 1 - to}), area.At({1, 1 - from})};
    default: return {area.At({from, 0}), area.At({to, 1})};
  }
}

void Image::Draw(DrawList& list, const Area& area) const {
  if (area.Empty()) return;
  list.SetAdditive(additive);
  if (ring > 0 || (round && Radial() && !sprite)) {
    DrawRing(list, area);
  } else if (segments > 0) {
    DrawSegments(list, area);
  } else if (fill >= 1 || Radial()) {
    DrawShape(list, area);
  } else if (fill > 0) {
    // Clipping leaves the shape at its full size, so corners and pictures do not shrink with the
    // fill.
    list.PushClip(Strip(area, 0, fill));
    DrawShape(list, area);
    list.PopClip();
  }
  // The list goes on to draw other things, so the mode must not outlast this image.
  list.SetAdditive(false);
}

void Image::DrawShape(DrawList& list, const Area& area) const {
  if (sprite) {
    DrawSprite(list, area);
  } else if (camera || region) {
    DrawPicture(list, area, camera ? camera->Picture() : region, color);
  } else if (Radial() && fill < 1) {
    ForEachWedge(area, fill, fillTo == Sweep::Clockwise, [&](const std::array<Vec2, 3>& wedge) {
      list.Quad({wedge[0], wedge[1], wedge[2], wedge[2]}, {}, {color, color, color, color});
    });
  } else if (fade != Sweep::None) {
    DrawFade(list, area);
  } else {
    DrawPanel(list, area);
  }
}

float Image::SpriteSide(const Area& area, float scale) const {
  // Follows the order of tests in Draw, where a ring or segments come before the sprite; the two
  // must change together.
  if (!sprite || area.Empty() || ring > 0 || segments > 0) return 0;
  const Vec2 size = SpriteSize(area);
  return std::max(size.x, size.y) * scale;
}

Vec2 Image::SpriteSize(const Area& area) const {
  const Vec2 natural = sprite.Size();
  if (stretch || natural.x <= 0 || natural.y <= 0) return area.Size();
  // The smaller ratio fits both sides: 100 by 50 in a 60 by 60 area has ratios 0.6 and 1.2, and
  // becomes 60 by 30.
  return natural * std::min(area.Size().x / natural.x, area.Size().y / natural.y);
}

void Image::DrawSprite(DrawList& list, const Area& area) const {
  const Vec2 size = SpriteSize(area);
  const float side = std::max(size.x, size.y) * list.Scale();
  const TextureRegion picture = list.InWorld() ? sprite.RegionInPlay(side) : sprite.Region(side);
  const auto drawAt = [&](Vec2 offset, Color tint) {
    DrawPicture(list, Area::Around(area.Center() + offset, size), picture, tint);
  };
  const Color shadow = shadowColor.WithAlpha(shadowColor.a * color.a);
  if (shadow.a > 0 && shadowOffset != Vec2(0)) {
    drawAt(shadowOffset, shadow);
  } else if (shadow.a > 0) {
    // Without an offset, four copies shifted diagonally form an outline. They go first, so that
    // the sprite covers their middle.
    for (const Vec2 corner : CornersOf(Area{}.Grown(kOutlineWidth))) drawAt(corner, shadow);
  }
  drawAt(Vec2(0), color);
}

void Image::DrawPicture(DrawList& list, const Area& area, const TextureRegion& picture, Color tint) const {
  if (!picture) return;
  if (Radial() && fill < 1) {
    ForEachWedge(area, fill, fillTo == Sweep::Clockwise,
                 [&](const std::array<Vec2, 3>& wedge) { list.Picture(area, picture, tint, wedge); });
  } else if (round) {
    std::array<Vec2, kDiscSides> outline;
    for (int i = 0; i < kDiscSides; ++i) {
      outline[i] =
          area.Center() + area.Size() / 2.0f * Heading(-kFullTurn * static_cast<float>(i) / kDiscSides);
    }
    list.Picture(area, picture, tint, outline);
  } else {
    list.Picture(area, picture, tint);
  }
}

void Image::DrawRing(DrawList& list, const Area& area) const {
  const float radius = std::min(area.Size().x, area.Size().y) / 2;
  const float thickness = ring > 0 ? std::min(ring, radius) : radius;
  const int pieces = std::max(segments, 1);
  const float pitch = kFullTurn / static_cast<float>(pieces);
  // The gap is a length along the outer edge; divided by the radius it is an angle in radians.
  const float gap = segments > 0 ? glm::degrees(segmentGap / radius) : 0;
  const auto arc = [&](float start, float sweep, Color tint) {
    if (sweep <= 0 || tint.a <= 0) return;
    // Counterclockwise mirrors the arc about the top: 10 to 40 degrees becomes -40 to -10.
    list.Ring(area.Center(), radius, thickness, tint,
              fillTo == Sweep::CounterClockwise ? -start - sweep : start, sweep);
  };
  for (int i = 0; i < pieces; ++i) {
    const float start = pitch * static_cast<float>(i) + gap / 2;
    // With four pieces, a gap of 6 degrees and a fill of 0.3, the sweep reaches 108 degrees: the
    // piece starting at 3 is lit for its full 84, the one at 93 for 15, the others not at all.
    const float lit = std::clamp(fill * kFullTurn - start, 0.0f, pitch - gap);
    arc(start + lit, pitch - gap - lit, emptyColor);
    arc(start, lit, color);
  }
}

void Image::DrawSegments(DrawList& list, const Area& area) const {
  const bool upright = fillTo == Sweep::Up || fillTo == Sweep::Down;
  const float lean = upright ? 0 : slant;
  // Gives up room on the side the tops lean towards, so that slanted pieces stay within the area.
  const Area bar{area.min + Vec2(std::max(-lean, 0.0f), 0), area.max - Vec2(std::max(lean, 0.0f), 0)};
  const auto count = static_cast<float>(segments);
  const float gap = segmentGap / bar.Size()[upright];
  // Solves count * length + (count - 1) * gap = 1, all as fractions of the bar: four pieces with a
  // gap of 0.04 are 0.22 long.
  const float length = (1 + gap) / count - gap;
  const auto piece = [&](float from, float to, Color tint) {
    if (to <= from || tint.a <= 0) return;
    std::array<Vec2, 4> points = CornersOf(Strip(bar, from, to));
    points[2].x += lean;
    points[3].x += lean;
    list.Polygon(points, tint);
  };
  for (float i = 0; i < count; ++i) {
    const float start = i * (length + gap);
    // The fill counts pieces and ignores gaps: 0.6 of four is 2.4, so two are lit, the third to
    // 0.4, the last not.
    const float lit = std::clamp(fill * count - i, 0.0f, 1.0f);
    if (lit < 1) piece(start, start + length, emptyColor);
    piece(start, start + length * lit, color);
  }
}

void Image::DrawFade(DrawList& list, const Area& area) const {
  // Only the alpha drops, so the blend keeps its hue instead of darkening.
  const Color clear = color.WithAlpha(0);
  const auto toRight = [&](const Area& part) {
    list.Quad(CornersOf(part), {}, {color, clear, clear, color});
  };
  const auto toLeft = [&](const Area& part) { list.Quad(CornersOf(part), {}, {clear, color, color, clear}); };
  switch (fade) {
    case Sweep::Right: return toRight(area);
    case Sweep::Left: return toLeft(area);
    case Sweep::Up: return list.Quad(CornersOf(area), {}, {color, color, clear, clear});
    case Sweep::Down: return list.Quad(CornersOf(area), {}, {clear, clear, color, color});
    // The halves meet at full colour in the middle and clear towards the sides. Radial directions
    // also end up here.
    default: toLeft({area.min, area.At({0.5f, 1})}); toRight({area.At({0.5f, 0}), area.max});
  }
}

void Image::DrawPanel(DrawList& list, const Area& area) const {
  const float largest = std::min(area.Size().x, area.Size().y) / 2;
  const Vec4 radii{corners.left, corners.top, corners.right, corners.bottom};
  list.Panel(area, {.color = color,
                    .bottomColor = color * shade,
                    .corners = round ? Vec4(largest) : glm::min(radii, largest),
                    .chamfer = chamfer,
                    .border = border,
                    .borderColor = borderColor,
                    .glow = glow,
                    .glowColor = glowColor});
}

}  // namespace vt
