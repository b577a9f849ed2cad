#include "runtime/render/light.h"

#include <algorithm>

#include "runtime/render/draw_queue.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr float kLongestRange = 40;  // A pool's cost grows with the square of its range.
constexpr float kSteepestBeam =
    0.3f;  // A beam with less of its direction along the ground makes a round pool.
constexpr float kWallHeight = 3;

}  // namespace

void Light::Describe(Schema<Light>& schema) {
  schema.Property<&Light::kind, &Light::SetKind>("kind").Property<&Light::range, &Light::SetRange>("range");
  schema.Field<&Light::color>("color").Field<&Light::intensity>("intensity");
  schema.Field<&Light::angle>("angle").Field<&Light::quality>("quality");
}

void Light::SetKind(Kind kind) {
  _kind = kind;
  ReachChanged();
}

void Light::SetRange(float range) {
  _range = range;
  ReachChanged();
}

// A pool is a column: it lights the ground and the walls round the lamp however high that hangs.
Visual::Reach Light::WorldReach() const {
  if (_kind == Kind::Sun) return {object().position(), INFINITY};
  return {Flat(object().position()) + kUp * kWallHeight / 2.0f, std::hypot(_range, kWallHeight / 2)};
}

void Light::Submit(DrawQueue& queue) const {
  const Vec3 light = Vec3(color.ToVec4()) * intensity;
  if (_kind == Kind::Sun) {
    queue.sunColor += light;
    queue.sunDirection = object().forward();
    return;
  }
  if (intensity <= 0 || _range <= 0) return;

  LightPool::Source source{object().position(), std::min(_range, kLongestRange)};
  const Vec3 beam = Flat(object().forward());
  if (_kind == Kind::Spot && Length(beam) > kSteepestBeam) {
    source.direction = glm::normalize(Vec2(beam.x, beam.z));
    source.halfAngle = std::clamp(angle / 2, 1.0f, 180.0f);
  }
  queue.lamps.push_back({&_pool, source, light, quality == Quality::PerPixel});
}

}  // namespace vt
