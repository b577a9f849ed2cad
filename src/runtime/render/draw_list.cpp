/*
 * Turns shapes into coloured triangles ready for drawing. Each shape computes its outline in its
 * own units; MakePoint applies the transform, opacity and brightness, and AddConvex clips the
 * polygon, splits it into triangles and appends them to the current batch. Smooth edges come from
 * AddBand, which joins two outlines of equal point count, the outer one clear. State set by the
 * setters affects only shapes added afterwards, and order of calls is painting order.
 */
#include "runtime/render/draw_list.h"

#include <algorithm>

namespace vt {
namespace {

/// Enough straight pieces that an arc strays less than a quarter of a pixel.
int ArcSegments(float radiusInPixels, float degrees) {
  // A quarter circle of radius 100 pixels gets 10 * 90 / 70, rounded up to 13 pieces.
  return std::max(1, static_cast<int>(std::ceil(std::sqrt(radiusInPixels) * std::abs(degrees) / 70)));
}

Vec2 Clockwise(float degrees) { return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }

/// The edge of a panel moved outwards by `offset`. Every offset gives the same number of points.
std::vector<Vec2> PanelOutline(const Area& area, const PanelStyle& style, float offset, float scale) {
  constexpr std::array<Vec2, 4> kCorners{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
  constexpr float kChamferGrowth = 0.586f;  // 2 - sqrt(2) keeps a moved 45 degree cut parallel.
  // No corner may exceed half the shorter side, and no inward offset may go further, or the
  // outline would turn inside out. A 20 by 10 panel has a limit of 5, so an offset of -8 becomes
  // -5.
  const float largest = std::min(area.Size().x, area.Size().y) / 2;
  offset = std::max(offset, -largest);

  std::vector<Vec2> points;
  for (int corner = 0; corner < 4; ++corner) {
    const Vec2 tip = area.Grown(offset).At(kCorners[corner]);
    // The choice of a sharp corner and the number of segments rest on this radius, not on the
    // moved one, so that outlines at different offsets pair up point by point.
    const float nominal = std::min(style.corners[corner], largest);
    if (nominal <= 0) {
      points.push_back(tip);
      continue;
    }
    // A radius of 8 moved by -2 becomes 6 on a round corner, which keeps the arcs concentric, and
    // about 6.8 on a chamfer. The upper bound cannot fall below 0, since the offset was limited
    // above.
    const float radius =
        std::clamp(nominal + offset * (style.chamfer ? kChamferGrowth : 1), 0.0f, largest + offset);
    // Corner fractions of 0 and 1 become -1 and 1, so the centre lies inwards from the tip on both
    // axes.
    const Vec2 center = tip - (kCorners[corner] * 2.0f - 1.0f) * radius;
    const int segments = style.chamfer ? 1 : ArcSegments(nominal * scale, 90);
    for (int i = 0; i <= segments; ++i) {
      // The top left corner runs from -90 degrees (left) to 0 (top), and each later corner starts
      // 90 further on, so the outline goes clockwise.
      points.push_back(center + Clockwise(90.0f * (corner - 1) + 90.0f * i / segments) * radius);
    }
  }
  return points;
}

/// Cuts away the part of a convex polygon where `inside` is negative.
template <class Point, class Distance>
void CutPolygon(std::vector<Point>& polygon, Distance inside) {
  std::vector<Point> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point& a = polygon[i];
    const Point& b = polygon[(i + 1) % polygon.size()];
    const float da = inside(a.position);
    const float db = inside(b.position);
    if (da >= 0) kept.push_back(a);
    // A point exactly on the line gives a product of 0 and is kept once by the test above. With
    // distances 3 and -1 the cut lies at t = 0.75.
    if (da * db < 0) {
      const float t = da / (da - db);
      kept.push_back(
          {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), glm::mix(a.color, b.color, t)});
    }
  }
  polygon = std::move(kept);
}

}  // namespace

void DrawList::Clear() {
  _vertices.clear();
  _batches.clear();
  _clips.clear();
  SetTransform(glm::mat3(1));
  _opacity = 1;
  _brightness = 1;
  _additive = false;
  _inWorld = false;
}

void DrawList::SetTransform(const glm::mat3& transform) {
  _transform = transform;
  // The longer axis counts when the scale is uneven. The floor keeps divisions by the scale finite
  // for a shape shrunk to nothing.
  _scale = std::max({glm::length(Vec2(transform[0])), glm::length(Vec2(transform[1])), 1e-4f});
}

Area DrawList::Transformed(const Area& area) const {
  const Vec2 center(_transform * Vec3(area.Center(), 1));
  // This is the upright box around the turned area: 4 by 2 turned by 90 degrees gives 2 by 4.
  // Clips under a rotation are therefore this box, not the turned rectangle.
  const Vec2 size =
      glm::abs(Vec2(_transform[0])) * area.Size().x + glm::abs(Vec2(_transform[1])) * area.Size().y;
  return Area::Around(center, size);
}

void DrawList::PushClip(const Area& area) {
  // Each entry already includes those beneath it, so only the last one ever needs testing.
  _clips.push_back(_clips.empty() ? Transformed(area) : Transformed(area).Intersection(_clips.back()));
}

void DrawList::PopClip() { _clips.pop_back(); }

bool DrawList::Hides(const Area& area) const {
  return !_clips.empty() && Transformed(area).Intersection(_clips.back()).Empty();
}

DrawList::Point DrawList::MakePoint(Vec2 position, Color color, Vec2 uv) const {
  const float alpha = std::clamp(color.a * _opacity, 0.0f, 1.0f);
  const Vec3 light = glm::clamp(Vec3(color.r, color.g, color.b) * _brightness, 0.0f, 1.0f) * alpha;
  // The colour is already multiplied by alpha, so an alpha of 0 leaves the light but covers
  // nothing beneath.
  return {Vec2(_transform * Vec3(position, 1)), uv, Vec4(light, _additive ? 0 : alpha)};
}

void DrawList::AddConvex(std::span<const Point> points, const Texture* texture) {
  // The whole colour is compared, as additive points have alpha 0 and still show.
  if (std::ranges::all_of(points, [](const Point& point) { return point.color == Vec4(0); })) return;

  std::vector<Point> clipped;
  const auto outside = [&](const Point& point) { return !_clips.back().Contains(point.position); };
  // Shapes wholly inside the clip skip the copy and the four cuts.
  if (!_clips.empty() && std::ranges::any_of(points, outside)) {
    const Area& clip = _clips.back();
    clipped.assign(points.begin(), points.end());
    for (int axis : {0, 1}) {
      CutPolygon(clipped, [&](Vec2 p) { return p[axis] - clip.min[axis]; });
      CutPolygon(clipped, [&](Vec2 p) { return clip.max[axis] - p[axis]; });
    }
    points = clipped;
  }
  if (points.size() < 3) return;

  // Only the last batch may grow; joining an earlier one of the same texture would break the
  // painting order.
  if (_batches.empty() || _batches.back().texture != texture) {
    _batches.push_back({texture, static_cast<int>(_vertices.size()), 0});
  }
  // A fan around the first point, which is right only for convex shapes: four points give two
  // triangles, six vertices.
  for (std::size_t i = 2; i < points.size(); ++i) {
    for (const Point* point : {&points[0], &points[i - 1], &points[i]}) {
      _vertices.push_back({point->position, point->uv, glm::u8vec4(point->color * 255.0f + 0.5f)});
    }
    _batches.back().count += 3;
  }
}

void DrawList::AddBand(std::span<const Point> inner, std::span<const Point> outer, bool closed) {
  // A closed band also joins the last point to the first: four points give four pieces, an open
  // band three.
  for (std::size_t i = 0; i + (closed ? 0 : 1) < inner.size(); ++i) {
    const std::size_t next = (i + 1) % inner.size();
    AddConvex(std::array{inner[i], outer[i], outer[next], inner[next]}, nullptr);
  }
}

void DrawList::Fill(const Area& area, Color color) { Picture(area, {}, color); }

void DrawList::Picture(const Area& area, const TextureRegion& region, Color color) {
  Quad({area.min, area.At({1, 0}), area.max, area.At({0, 1})}, region, {color, color, color, color});
}

void DrawList::Picture(const Area& area, const TextureRegion& region, Color color,
                       std::span<const Vec2> outline) {
  // An empty area would divide by zero in the texture coordinates below.
  if (area.Empty()) return;
  std::vector<Point> points;
  for (Vec2 p : outline) points.push_back(MakePoint(p, color, region.uv.At((p - area.min) / area.Size())));
  AddConvex(points, region.texture);
}

void DrawList::Quad(const std::array<Vec2, 4>& corners, const TextureRegion& region,
                    const std::array<Color, 4>& colors) {
  AddConvex(std::array{MakePoint(corners[0], colors[0], region.uv.min),
                       MakePoint(corners[1], colors[1], region.uv.At({1, 0})),
                       MakePoint(corners[2], colors[2], region.uv.max),
                       MakePoint(corners[3], colors[3], region.uv.At({0, 1}))},
            region.texture);
}

void DrawList::Panel(const Area& area, const PanelStyle& style) {
  // The halo reaches beyond the area, so the panel is skipped only when that is hidden too.
  if (area.Empty() || Hides(area.Grown(style.glow))) return;
  // Half a unit of list space measured in the shape's units: 0.25 at a scale of 2.
  const float half = 0.5f / _scale;
  const auto loop = [&](float offset, Color top, Color bottom) {
    std::vector<Point> points;
    for (Vec2 p : PanelOutline(area, style, offset, _scale)) {
      points.push_back(MakePoint(p, Lerp(bottom, top, (p.y - area.min.y) / area.Size().y)));
    }
    return points;
  };
  const auto plain = [&](float offset, Color color) { return loop(offset, color, color); };

  if (style.glow > 0) {
    // The halo falls to 30% of its alpha within 40% of its width, then fades slowly to nothing,
    // softer than one straight ramp.
    const auto middle = plain(style.glow * 0.4f, style.glowColor.WithAlpha(style.glowColor.a * 0.3f));
    AddBand(plain(0, style.glowColor), middle, true);
    AddBand(middle, plain(style.glow, kClear), true);
  }

  // A line is never thinner than a pixel, or it would flicker as it moves.
  const float border = style.border > 0 ? std::max(style.border, 2 * half) : 0;
  // The outlines go from the inside out. At scale 1 a border of 3 puts the fill's edge at -3.5,
  // the border colour from -2.5 to -0.5 and the clear edge at 0.5; the gaps blend the colours.
  auto edge = loop(-border - half, style.color, style.bottomColor.value_or(style.color));
  AddConvex(edge, nullptr);
  const auto extend = [&](float offset, Color color) {
    auto next = plain(offset, color);
    AddBand(edge, next, true);
    edge = std::move(next);
  };
  if (border > 0) extend(-border + half, style.borderColor);
  // A border of one pixel already reached this offset in the step before, so a second outline
  // there would add an empty band.
  if (border > 2 * half) extend(-half, style.borderColor);
  extend(half, kClear);
}

void DrawList::Ring(Vec2 center, float radius, float thickness, Color color, float start, float sweep) {
  if (sweep == 0 || radius <= 0) return;
  const float half = 0.5f / _scale;
  const int segments = ArcSegments(radius * _scale, sweep);
  const auto arc = [&](float distance, Color shade) {
    std::vector<Point> points;
    for (int i = 0; i <= segments; ++i) {
      points.push_back(
          MakePoint(center + Clockwise(start + sweep * i / segments) * std::max(distance, 0.0f), shade));
    }
    return points;
  };
  // At scale 1, radius 10 and thickness 4 leave a hole of 6, with arcs at 5.5 (clear), 6.5, 9.5
  // and 10.5 (clear). With no hole the inner arc shrinks to the centre and needs no fade.
  const float hole = radius - std::max(thickness, 2 * half);
  const auto inner = arc(hole > 0 ? hole + half : 0, color);
  const auto outer = arc(radius - half, color);
  if (hole > 0) AddBand(arc(hole - half, kClear), inner, false);
  AddBand(inner, outer, false);
  AddBand(outer, arc(radius + half, kClear), false);
}

void DrawList::Line(Vec2 from, Vec2 to, float width, Color color) {
  if (from == to) return;
  const Vec2 along = glm::normalize(to - from);
  // At least one unit of list space wide. The corners below then run counter-clockwise, as Polygon
  // needs for its outward side.
  const Vec2 side = Vec2(-along.y, along.x) * std::max(width, 1 / _scale) / 2.0f;
  Polygon(std::array{from - side, to - side, to + side, from + side}, color);
}

void DrawList::Polygon(std::span<const Vec2> points, Color color) {
  // Turns an edge a quarter clockwise, which points out of a counter-clockwise polygon. The floor
  // covers repeated points, whose edge has no length.
  const auto outward = [](Vec2 edge) { return Vec2(edge.y, -edge.x) / std::max(glm::length(edge), 1e-6f); };
  std::vector<Point> inner;
  std::vector<Point> outer;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 before = outward(points[i] - points[(i + points.size() - 1) % points.size()]);
    const Vec2 after = outward(points[(i + 1) % points.size()] - points[i]);
    // Moves both neighbouring edges by half a unit of list space: a right angle gives (0.5, 0.5)
    // in size at scale 1. The floor of 0.25 stops sharp corners from growing long spikes.
    const Vec2 miter = (before + after) / std::max(1 + glm::dot(before, after), 0.25f) * (0.5f / _scale);
    inner.push_back(MakePoint(points[i] - miter, color));
    outer.push_back(MakePoint(points[i] + miter, kClear));
  }
  AddConvex(inner, nullptr);
  AddBand(inner, outer, true);
}

}  // namespace vt
