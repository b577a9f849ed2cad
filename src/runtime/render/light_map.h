#pragma once

#include <span>
#include <vector>

#include "runtime/render/area.h"

namespace vt {

/// The footprint, on the ground's x and z, of something that casts a shadow.
struct Occluder {
  Vec2 center;
  Vec2 axis;  ///< Unit length; `half.x` lies along it.
  Vec2 half;
  float height;
  bool wall;  ///< Stops light altogether; anything else casts a soft shadow as long as its height allows.

  /// A ground point relative to the centre, along the footprint's own axes.
  Vec2 ToLocal(Vec2 point) const { return Turn(point - center); }
  Vec2 Turn(Vec2 direction) const {
    return {glm::dot(direction, axis), direction.y * axis.x - direction.x * axis.y};
  }
  float Distance(Vec2 point) const { return glm::length(glm::max(glm::abs(ToLocal(point)) - half, 0.0f)); }

  bool operator==(const Occluder&) const = default;
};

/// How much of one lamp's light reaches each texel of the ground. It is worked out again only when the lamp
/// or something near it has moved, so that blinking and changing colour cost nothing.
class LightPool {
public:
  struct Source {
    Vec3 position{0};
    float range = 0;
    Vec2 direction{0};      ///< Of a cone along the ground; zero shines all round.
    float halfAngle = 180;  ///< Degrees.

    bool operator==(const Source&) const = default;
  };

  /// Takes what now lights the pool and what stands in it; true when the pool must be traced anew.
  bool Update(const Source& source, std::span<const Occluder> occluders, float texel);
  /// Works out the pool. It touches nothing else, so pools may be traced side by side.
  void Trace();

  /// The pool covers `Side()` texels each way from this one, counted from the world's origin.
  glm::ivec2 Corner() const { return _corner; }
  int Side() const { return _side; }
  const float* Row(int y) const { return &_strength[y * _side]; }

private:
  Source _source;
  std::vector<Occluder> _occluders;
  float _texel = 0;
  glm::ivec2 _corner{0};
  int _side = 0;
  std::vector<float> _strength;
};

/// The lamplight on the piece of ground that a camera sees, from above.
class LightMap {
public:
  static constexpr int kMostTexels = 384;  ///< Each way; a wider view gets coarser texels.
  static constexpr float kBrightest = 3;   ///< The light that a full byte stands for.

  /// Starts a dark map over that ground, shaded at the foot of the occluders.
  void Begin(const Area& ground, std::span<const Occluder> occluders);
  struct Lamp {
    const LightPool* pool;
    Vec3 color;
  };
  /// The pools must have been updated for `Texel()`. Each texel takes them in their order.
  void Add(std::span<const Lamp> lamps);

  /// Lamplight, and in w the share of any light that nearby occluders let through.
  Vec4 At(Vec2 point) const;
  /// The same as bytes, row by row.
  void Encode(std::vector<glm::u8vec4>& texels) const;

  float Texel() const { return _texel; }
  glm::ivec2 Size() const { return _size; }
  Vec2 Origin() const { return Vec2(_corner) * _texel; }

private:
  void ShadeBases();

  float _texel = 0;
  glm::ivec2 _corner{0};
  glm::ivec2 _size{0};
  std::vector<Occluder> _occluders;
  std::vector<float> _openness;
  std::vector<Vec4> _light;
};

}  // namespace vt
