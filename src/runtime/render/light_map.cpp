#include "runtime/render/light_map.h"

#include <algorithm>

#include "runtime/core/parallel.h"

namespace vt {
namespace {

constexpr float kFinestTexel = 0.125f;
constexpr int kWindowStep = 16;      // The map moves in steps of this many texels, so it mostly stands still.
constexpr float kWallSoak = 0.1f;    // Light reaches this far into a wall, so that its foot has no dark seam.
constexpr float kPropShadow = 0.3f;  // The light left behind something low.
constexpr float kLongestShadow = 2;  // In heights of what casts it.
constexpr float kBaseReach = 0.9f;   // How far the ground darkens round an occluder,
constexpr float kBaseShade = 0.6f;   // and by how much at its foot.
constexpr float kConeSoftness = 0.45f;
constexpr int kRowsAJob = 16;

/// An angle from 0 to 4 that needs no trigonometry: the distance walked round a unit diamond.
float DiamondAngle(Vec2 v) {
  const float share = v.y / (std::abs(v.x) + std::abs(v.y) + 1e-9f);
  if (v.x < 0) return 2 - share;
  return v.y < 0 ? 4 + share : share;
}

Vec2 DiamondDirection(float angle) {
  const float x = std::abs(angle - 2) - 1;
  return glm::normalize(Vec2(x, (angle < 2 ? 1 : -1) * (1 - std::abs(x))));
}

/// Where a ray enters and leaves a footprint; it misses when x > y.
Vec2 Crossing(const Occluder& occluder, Vec2 origin, Vec2 direction) {
  const Vec2 inverse = 1.0f / (occluder.Turn(direction) + 1e-7f);
  const Vec2 a = (-occluder.half - occluder.ToLocal(origin)) * inverse;
  const Vec2 b = (occluder.half - occluder.ToLocal(origin)) * inverse;
  return {std::max(std::min(a.x, b.x), std::min(a.y, b.y)), std::min(std::max(a.x, b.x), std::max(a.y, b.y))};
}

/// How visible a lamp is along each of a fan of rays.
class ShadowFan {
public:
  ShadowFan(const LightPool::Source& source, std::span<const Occluder> occluders, float texel,
            std::vector<float>& seen)
      : _texel(texel), _steps(static_cast<int>(source.range / texel) + 2), _seen(seen) {
    _seen.assign(kRays * _steps, 1.0f);
    const Vec2 origin(source.position.x, source.position.z);
    const float rim = std::cos(glm::radians(std::min(source.halfAngle + kFanMargin, 180.0f)));
    for (int ray = 0; ray < kRays; ++ray) {
      const Vec2 direction = DiamondDirection(4.0f * ray / kRays);
      if (source.direction != Vec2(0) && glm::dot(direction, source.direction) < rim) continue;
      for (const Occluder& occluder : occluders) {
        const Vec2 crossing = Crossing(occluder, origin, direction);
        if (crossing.x > crossing.y || crossing.x < 0) continue;
        if (occluder.wall) {
          Dim(ray, crossing.x + kWallSoak, source.range * 2, 0);
        } else {
          const float above = std::max(source.position.y - occluder.height, 0.01f);
          const float length = occluder.height * std::min(crossing.y / above, kLongestShadow);
          Dim(ray, crossing.y, crossing.y + length, kPropShadow);
        }
      }
    }
  }

  float At(Vec2 offset, float distance) const {
    const float turn = DiamondAngle(offset) * kRays / 4;
    const int ray = static_cast<int>(turn);
    const int step = static_cast<int>(distance / _texel);
    return glm::mix(_seen[ray % kRays * _steps + step], _seen[(ray + 1) % kRays * _steps + step], turn - ray);
  }

private:
  static constexpr int kRays = 256;
  static constexpr float kFanMargin = 3;  ///< Degrees beyond a beam, for the rays that its edges lie between.

  void Dim(int ray, float from, float to, float left) {
    for (int step = static_cast<int>(from / _texel + 0.5f); step < std::min<float>(to / _texel, _steps);
         ++step) {
      _seen[ray * _steps + step] = std::min(_seen[ray * _steps + step], left);
    }
  }

  float _texel;
  int _steps;
  std::vector<float>& _seen;
};

/// The ground that a lamp can light, from where it stands.
Area ReachOf(const LightPool::Source& source) {
  if (source.direction == Vec2(0)) return {Vec2(-source.range), Vec2(source.range)};

  // A beam reaches furthest along its two edges, or along an axis that lies between them.
  const float cosine = std::cos(glm::radians(source.halfAngle));
  const Vec2 ahead = source.direction * cosine;
  const Vec2 aside = Vec2(source.direction.y, -source.direction.x) * std::sin(glm::radians(source.halfAngle));
  Area reach{glm::min(Vec2(0), ahead - glm::abs(aside)), glm::max(Vec2(0), ahead + glm::abs(aside))};
  for (int axis = 0; axis < 2; ++axis) {
    if (source.direction[axis] > cosine) reach.max[axis] = 1;
    if (-source.direction[axis] > cosine) reach.min[axis] = -1;
  }
  return {reach.min * source.range, reach.max * source.range};
}

/// Softens shadow edges by a texel along one axis.
void Blur(std::vector<float>& values, std::size_t stride, std::vector<float>& sharp) {
  sharp.assign(values.begin(), values.end());
  for (std::size_t i = stride; i + stride < values.size(); ++i) {
    values[i] = (sharp[i - stride] + sharp[i] + sharp[i + stride]) * (1.0f / 3);
  }
}

}  // namespace

bool LightPool::Update(const Source& source, std::span<const Occluder> occluders, float texel) {
  std::vector<Occluder> near;
  for (const Occluder& occluder : occluders) {
    if (occluder.Distance({source.position.x, source.position.z}) < source.range) near.push_back(occluder);
  }
  if (source == _source && texel == _texel && near == _occluders) return false;
  _source = source;
  _texel = texel;
  _occluders = std::move(near);
  return true;
}

void LightPool::Trace() {
  const Vec2 origin(_source.position.x, _source.position.z);
  const Area reach = ReachOf(_source);
  _corner = glm::ivec2(glm::floor((origin + reach.min) / _texel)) - 1;
  _side = static_cast<int>(std::max(reach.Size().x, reach.Size().y) / _texel) + 4;
  _strength.assign(_side * _side, 0);

  // What a trace needs for a while is kept by each thread, rather than by every lamp or taken anew each time.
  thread_local std::vector<float> seen;
  thread_local std::vector<float> sharp;
  const ShadowFan fan(_source, _occluders, _texel, seen);
  const bool cone = _source.direction != Vec2(0);
  const float rim = std::cos(glm::radians(_source.halfAngle));
  const float core = std::cos(glm::radians(_source.halfAngle * kConeSoftness));
  for (int y = 0; y < _side; ++y) {
    for (int x = 0; x < _side; ++x) {
      const Vec2 offset = (Vec2(_corner + glm::ivec2(x, y)) + 0.5f) * _texel - origin;
      const float fade = 1 - glm::dot(offset, offset) / (_source.range * _source.range);
      if (fade <= 0) continue;
      const float distance = glm::length(offset) + 1e-6f;
      // A beam carries further than a bare lamp.
      const float strength =
          cone ? fade * glm::smoothstep(rim, core, glm::dot(offset, _source.direction) / distance)
               : fade * fade * fade;
      if (strength > 0) _strength[y * _side + x] = strength * fan.At(offset, distance);
    }
  }
  Blur(_strength, 1, sharp);
  Blur(_strength, _side, sharp);
}

void LightMap::Begin(const Area& ground, std::span<const Occluder> occluders) {
  float texel = kFinestTexel;
  while (std::max(ground.Size().x, ground.Size().y) / texel > kMostTexels - 2 * kWindowStep) texel *= 2;
  const glm::ivec2 corner = glm::ivec2(glm::floor(ground.min / (texel * kWindowStep))) * kWindowStep;
  const glm::ivec2 size =
      (glm::ivec2(glm::floor(ground.max / (texel * kWindowStep))) + 1) * kWindowStep - corner;

  if (texel != _texel || corner != _corner || size != _size || !std::ranges::equal(occluders, _occluders)) {
    _texel = texel;
    _corner = corner;
    _size = size;
    _occluders.assign(occluders.begin(), occluders.end());
    ShadeBases();
  }
  _light.assign(_size.x * _size.y, Vec4(0));
}

void LightMap::ShadeBases() {
  _openness.assign(_size.x * _size.y, 1);
  for (const Occluder& occluder : _occluders) {
    const float reach = std::min(kBaseReach, 0.3f + occluder.height / 3);
    const Vec2 axis = glm::abs(occluder.axis);
    const Vec2 extent = axis * occluder.half.x + Vec2(axis.y, axis.x) * occluder.half.y + reach;
    const glm::ivec2 first =
        glm::max(glm::ivec2(glm::floor((occluder.center - extent) / _texel)) - _corner, 0);
    const glm::ivec2 end =
        glm::min(glm::ivec2(glm::ceil((occluder.center + extent) / _texel)) - _corner, _size);
    for (int y = first.y; y < end.y; ++y) {
      for (int x = first.x; x < end.x; ++x) {
        const float near =
            std::max(1 - occluder.Distance(Origin() + (Vec2(x, y) + 0.5f) * _texel) / reach, 0.0f);
        // The darkest wins, so that a row of wall pieces shades like one wall.
        _openness[y * _size.x + x] = std::min(_openness[y * _size.x + x], 1 - kBaseShade * near * near);
      }
    }
  }
}

void LightMap::Add(std::span<const Lamp> lamps) {
  const int jobs = (_size.y + kRowsAJob - 1) / kRowsAJob;
  ForEachInParallel(jobs, [&](std::size_t job) {
    const int top = static_cast<int>(job) * kRowsAJob;
    const int bottom = std::min(top + kRowsAJob, _size.y);
    for (const auto& [pool, color] : lamps) {
      const glm::ivec2 offset = pool->Corner() - _corner;
      const glm::ivec2 first = glm::max(glm::max(-offset, 0), {0, top - offset.y});
      const glm::ivec2 end =
          glm::min(glm::min(_size - offset, pool->Side()), {pool->Side(), bottom - offset.y});
      const Vec4 light(color, 0);
      for (int y = first.y; y < end.y; ++y) {
        const float* strength = pool->Row(y);
        const int row = (y + offset.y) * _size.x + offset.x;
        for (int x = first.x; x < end.x; ++x) _light[row + x] += light * strength[x];
      }
    }
  });
}

Vec4 LightMap::At(Vec2 point) const {
  const glm::ivec2 texel =
      glm::clamp(glm::ivec2(glm::floor(point / _texel)) - _corner, glm::ivec2(0), _size - 1);
  const int index = texel.y * _size.x + texel.x;
  return {Vec3(_light[index]), _openness[index]};
}

void LightMap::Encode(std::vector<glm::u8vec4>& texels) const {
  texels.resize(_light.size());
  const std::size_t jobSize = static_cast<std::size_t>(_size.x) * kRowsAJob;
  ForEachInParallel((texels.size() + jobSize - 1) / jobSize, [&](std::size_t job) {
    const std::size_t end = std::min(texels.size(), (job + 1) * jobSize);
    for (std::size_t i = job * jobSize; i < end; ++i) {
      const Vec4 bytes{Vec3(_light[i]) * (255 / kBrightest), _openness[i] * 255};
      texels[i] = glm::u8vec4(glm::clamp(bytes, 0.0f, 255.0f));
    }
  });
}

}  // namespace vt
