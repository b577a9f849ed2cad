#pragma once

#include <array>

#include "runtime/render/area.h"

namespace vt {

/// Where a picture is taken from and how the world is projected onto it.
class Viewpoint {
public:
  struct Lens {
    bool orthographic = false;
    float halfHeight = 1;  ///< In metres when orthographic, else the tangent of half the field of view.
    float nearClip = 0.3f;
    float farClip = 100;
  };

  Viewpoint(Vec3 position, Quat rotation, const Lens& lens, Vec2 pixels);

  Vec3 Position() const { return _position; }
  Vec3 Right() const { return _axes[0]; }
  Vec3 Up() const { return _axes[1]; }
  Vec3 Forward() const { return _axes[2]; }
  Vec2 Pixels() const { return _pixels; }
  const Mat4& WorldToClip() const { return _worldToClip; }

  /// How far ahead of the viewpoint a point is.
  float Depth(Vec3 point) const { return glm::dot(point - _position, Forward()); }
  /// The direction in which a point is seen.
  Vec3 Towards(Vec3 point) const;
  /// How many pixels a metre covers at a point.
  float PixelsPerMetre(Vec3 point) const { return _pixels.y / (2 * HalfExtent(Depth(point)).y); }
  /// Pixels from the bottom left, and the depth.
  Vec3 ToScreen(Vec3 point) const;
  Vec3 ToWorld(Vec2 pixel, float depth) const;

  bool Sees(Vec3 center, float radius) const;
  /// The x and z that the view covers above a height.
  Area Footprint(float lowest) const;

private:
  Vec2 HalfExtent(float depth) const;

  Vec3 _position;
  glm::mat3 _axes;
  Lens _lens;
  Vec2 _pixels;
  Mat4 _worldToClip;
  std::array<Vec4, 6> _planes;
};

}  // namespace vt
