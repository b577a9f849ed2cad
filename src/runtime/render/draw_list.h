#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "runtime/core/color.h"
#include "runtime/render/texture.h"

namespace vt {

/// The look of a rectangle with cut or rounded corners.
struct PanelStyle {
  Color color{1, 1, 1, 1};
  std::optional<Color> bottomColor;  ///< Makes the fill a vertical gradient.
  Vec4 corners{0};                   ///< Radii: top left, top right, bottom right, bottom left.
  bool chamfer = false;              ///< Cuts the corners straight.
  float border = 0;                  ///< Width of a line just inside the edge.
  Color borderColor{1, 1, 1, 1};
  float glow = 0;  ///< Width of a halo or shadow that fades outwards from the edge.
  Color glowColor{0, 0, 0, 0};
};

/// Flat triangles in painting order, batched by texture. List space has y up; on the screen it is in pixels
/// from the bottom left corner. Shapes get smooth edges one unit of list space wide.
class DrawList {
public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    glm::u8vec4 color;  ///< Multiplied by alpha.
  };
  /// A run of triangles that share a texture, or have none.
  struct Batch {
    const Texture* texture;
    int first;
    int count;
  };

  /// Forgets all shapes and state.
  void Clear();

  /// Takes the points of the shapes that follow into list space.
  void SetTransform(const glm::mat3& transform);
  const glm::mat3& Transform() const { return _transform; }
  /// How many units of list space one unit of a shape covers: the size to rasterise glyphs for.
  float Scale() const { return _scale; }
  /// Multiplies the alpha of the shapes that follow.
  void SetOpacity(float opacity) { _opacity = opacity; }
  /// Multiplies the colour of the shapes that follow.
  void SetBrightness(float brightness) { _brightness = brightness; }
  /// Makes the shapes that follow add light instead of covering what lies beneath.
  void SetAdditive(bool additive) { _additive = additive; }
  /// Whether the shapes that follow lie in the world, where their pictures come into view in play.
  void SetInWorld(bool inWorld) { _inWorld = inWorld; }
  bool InWorld() const { return _inWorld; }
  /// Confines what follows to an area (under the present transform), within any clip already pushed.
  void PushClip(const Area& area);
  void PopClip();
  /// Whether the clip hides all of an area, so that painting it can be skipped.
  bool Hides(const Area& area) const;

  /// A plain rectangle with hard edges.
  void Fill(const Area& area, Color color);
  /// A tinted picture or glyph.
  void Picture(const Area& area, const TextureRegion& region, Color color);
  /// The part of a picture that lies within a convex outline.
  void Picture(const Area& area, const TextureRegion& region, Color color, std::span<const Vec2> outline);
  /// Any four corners, counter-clockwise from the bottom left, each with its colour. The region may be empty.
  void Quad(const std::array<Vec2, 4>& corners, const TextureRegion& region,
            const std::array<Color, 4>& colors);
  /// Radii of half the size give a disc; a clear fill costs nothing.
  void Panel(const Area& area, const PanelStyle& style);
  /// A band inside `radius`; angles are degrees clockwise from the top. A thickness of `radius` gives a pie.
  void Ring(Vec2 center, float radius, float thickness, Color color, float start = 0, float sweep = 360);
  void Line(Vec2 from, Vec2 to, float width, Color color);
  /// A convex polygon, counter-clockwise.
  void Polygon(std::span<const Vec2> points, Color color);

  /// Three vertices a triangle, already transformed and clipped.
  std::span<const Vertex> Vertices() const { return _vertices; }
  std::span<const Batch> Batches() const { return _batches; }

private:
  struct Point {
    Vec2 position;
    Vec2 uv;
    Vec4 color;
  };

  Point MakePoint(Vec2 position, Color color, Vec2 uv = {}) const;
  Area Transformed(const Area& area) const;
  void AddConvex(std::span<const Point> points, const Texture* texture);
  void AddBand(std::span<const Point> inner, std::span<const Point> outer, bool closed);

  std::vector<Vertex> _vertices;
  std::vector<Batch> _batches;
  std::vector<Area> _clips;
  glm::mat3 _transform{1};
  float _scale = 1;
  float _opacity = 1;
  float _brightness = 1;
  bool _additive = false;
  bool _inWorld = false;
};

}  // namespace vt
