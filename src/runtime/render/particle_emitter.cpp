/*
 * Simulates particles on the CPU and submits each as one quad. Every late frame ages and moves the
 * living ones, drops the expired, and then lets RunCycle pay out the burst and the steady rate
 * through Spawn. Positions are relative to the object when local is set and in world space
 * otherwise, a distinction that Spawn, WorldReach and Submit all have to make alike. Play, Stop
 * and Clear act on the whole tree, whereas Emit concerns this emitter alone.
 */
#include "runtime/render/particle_emitter.h"

#include "runtime/render/render_scene.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr float kEarthGravity = 9.81f;
// Keeps fmod in RunCycle from dividing by a duration of zero.
constexpr float kShortestCycle = 0.02f;
// Bounds the living particles as well as the births owed after a long frame.
constexpr std::size_t kMostParticles = 1000;

/// A smooth swirling field, so that neighbours drift alike.
Vec3 Turbulence(Vec3 p, float time) {
  return glm::sin(Vec3(p.y, p.z, p.x) * 2.3f + Vec3(p.z, p.x, p.y) * 1.4f + time * Vec3(1.9f, 2.7f, 2.2f));
}

}  // namespace

void ParticleEmitter::Describe(Schema<ParticleEmitter>& schema) {
  using E = ParticleEmitter;
  schema.Field<&E::playOnEnable>("playOnEnable")
      .Field<&E::looping>("looping")
      .Field<&E::duration>("duration");
  schema.Field<&E::burst>("burst").Field<&E::rate>("rate").Field<&E::playbackSpeed>("playbackSpeed");
  schema.Field<&E::box>("box").Field<&E::spread>("spread").Field<&E::speed>("speed").Field<&E::lifetime>(
      "lifetime");
  schema.Field<&E::gravity>("gravity").Field<&E::drag>("drag").Field<&E::bounce>("bounce").Field<&E::local>(
      "local");
  schema.Field<&E::noise>("noise").Field<&E::noiseStrength>("noiseStrength");
  schema.Field<&E::sprite>("sprite").Field<&E::color>("color").Field<&E::endColor>("endColor");
  schema.Field<&E::size>("size").Field<&E::growth>("growth").Field<&E::stretch>("stretch").Field<&E::spin>(
      "spin");
  schema.Field<&E::fadeIn>("fadeIn").Field<&E::fadeOut>("fadeOut");
  schema.Field<&E::additive>("additive").Field<&E::lit>("lit").Field<&E::flat>("flat");
  schema.Method<&E::Play>("Play").Method<&E::Stop>("Stop").Method<&E::Clear>("Clear").Method<&E::Emit>(
      "Emit");
}

void ParticleEmitter::Play() {
  for (const Ref<ParticleEmitter> emitter : object().AllInChildren<ParticleEmitter>()) emitter->Begin();
}

void ParticleEmitter::Stop() {
  for (const Ref<ParticleEmitter> emitter : object().AllInChildren<ParticleEmitter>())
    emitter->_playing = false;
}

void ParticleEmitter::Clear() {
  for (const Ref<ParticleEmitter> emitter : object().AllInChildren<ParticleEmitter>())
    emitter->_particles.clear();
}

void ParticleEmitter::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn(Vec3(0), 0);
  ReachChanged();
}

// A running cycle is left alone, so repeated calls neither restart it nor add a burst.
void ParticleEmitter::Begin() {
  if (_playing) return;
  _playing = _burstDue = true;
  _cycleTime = _owed = 0;
}

void ParticleEmitter::OnCreate() { _random = RandomStream(RenderScene::Get().NextSeed()); }

void ParticleEmitter::OnEnable() {
  Visual::OnEnable();
  // Without this the first frame would count the way from wherever the object was before as travel
  // and strew particles along it.
  _lastPosition = object().position();
  if (playOnEnable) Begin();
}

void ParticleEmitter::OnDisable() {
  Visual::OnDisable();
  _playing = false;
  _particles.clear();
}

void ParticleEmitter::OnLateFrame() {
  const float seconds = Time::Delta() * playbackSpeed;
  if (seconds > 0 && (_playing || !_particles.empty())) {
    // The old ones move before new ones are born, since Spawn has already moved each newborn by
    // its own share of the frame.
    for (Particle& particle : _particles) Move(particle, seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_playing) RunCycle(seconds);
    ReachChanged();
  }
  // Kept up even while idle or paused, so that starting later does not leave a trail from an old
  // place.
  _lastPosition = object().position();
}

void ParticleEmitter::RunCycle(float seconds) {
  // The flag is cleared as it is read, so each cycle bursts once.
  if (std::exchange(_burstDue, false)) Emit(burst);

  // Births are spread over the frame's time and travel, so that a fast emitter leaves an even trail.
  const Vec3 travel = local ? Vec3(0) : _lastPosition - object().position();
  // Fractions carry over: a rate of 30 over 0.05 s owes 1.5, so one is born now and 0.5 waits for
  // the next frame.
  _owed = std::min<float>(_owed + std::max(rate, 0.0f) * seconds, kMostParticles);
  const int births = static_cast<int>(_owed);
  _owed -= births;
  for (int i = 0; i < births; ++i) {
    // With four births these are 0, 0.25, 0.5 and 0.75 of the frame ago, each set back along the
    // travel by the same share.
    const float earlier = static_cast<float>(i) / births;
    Spawn(travel * earlier, seconds * earlier);
  }

  _cycleTime += seconds;
  const float cycle = std::max(duration, kShortestCycle);
  if (_cycleTime < cycle) return;
  // The overrun counts towards the next cycle: 1.2 s into a cycle of 1 s leaves 0.2. A frame
  // longer than several cycles still brings only one burst.
  _cycleTime = std::fmod(_cycleTime, cycle);
  _playing = _burstDue = looping;
}

void ParticleEmitter::Spawn(Vec3 offset, float age) {
  if (_particles.size() >= kMostParticles) return;
  // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone instead of
  // crowding them at the axis. A spread of 180 gives -1 to 1, the whole sphere.
  const float along = Draw({std::cos(glm::radians(spread)), 1});
  const float around = Draw({0, 2 * kPi});
  // The max absorbs rounding that could push the root's argument below zero.
  const float off = std::sqrt(std::max(1 - along * along, 0.0f));
  const Vec3 direction(off * std::cos(around), off * std::sin(around), along);
  const Vec3 start = box * Vec3{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};

  Particle particle{
      .position = (local ? Vec3(0) : object().position()) + offset + object().rotation() * start,
      .velocity = object().rotation() * direction * Draw(speed),
      .color = color,
      .size = Draw(size),
      .angle = spin != Vec2(0) ? Draw({0, 360}) : 0,
      .spin = Draw(spin),
      .age = 0,
      .lifetime = std::max(Draw(lifetime), 1e-3f)};
  // Brings a particle born earlier in the frame up to the present, its age included.
  Move(particle, age);
  _particles.push_back(particle);
}

void ParticleEmitter::Move(Particle& particle, float seconds) const {
  particle.velocity.y -= gravity * kEarthGravity * seconds;
  if (noise) particle.velocity += Turbulence(particle.position, particle.age) * noiseStrength * seconds;
  // Dividing slows a particle without ever reversing it: drag 10 over 0.2 s leaves a third of the
  // speed, where subtracting would turn it round.
  particle.velocity /= 1 + drag * seconds;
  particle.position += particle.velocity * seconds;
  particle.angle += particle.spin * seconds;
  particle.age += seconds;
  // Local positions are not world heights, so local particles never bounce.
  if (bounce && !local && particle.position.y < 0) {
    particle.position.y = 0;
    // Turns the fall upwards and scales the sideways speed by the same share.
    particle.velocity *= Vec3(1, -1, 1) * *bounce;
  }
}

Visual::Reach ParticleEmitter::WorldReach() const {
  const Vec3 center = object().position();
  float radius = 0;
  for (const Particle& particle : _particles) {
    const float distance = Length(local ? particle.position : particle.position - center);
    // A shrinking particle counts at its starting size, a growing one at its final size.
    radius = std::max(radius, distance + particle.size * std::max(growth, 1.0f));
  }
  return {center, radius};
}

void ParticleEmitter::Submit(DrawQueue& queue) const {
  if (_particles.empty()) return;
  const Vec3 origin = local ? object().position() : Vec3(0);
  // One region serves all particles, requested for the largest size they can reach.
  const TextureRegion region = queue.Picture(sprite, object().position(), size.y * std::max(growth, 1.0f));
  for (const Particle& particle : _particles) {
    const float life = Clamp01(particle.age / particle.lifetime);
    // Puffs swell fastest when young.
    const float radius = particle.size / 2 * Lerp(1.0f, growth, life * (2 - life));
    Color shade = endColor ? Lerp(particle.color, *endColor, life) : particle.color;
    // With a fade of 0 the test fails, so neither line divides by zero.
    if (life < fadeIn) shade.a *= life / fadeIn;
    if (1 - life < fadeOut) shade.a *= (1 - life) / fadeOut;

    const Vec3 at = origin + particle.position;
    QuadDraw quad{
        .color = shade, .region = region, .soft = true, .additive = additive, .lit = lit, .grounded = flat};
    if (flat) {
      const Vec3 right = FromEuler({0, particle.angle, 0}) * kRight * radius;
      const Vec3 ahead = glm::cross(right, kUp);
      quad.corners = {at - right - ahead, at + right - ahead, at + right + ahead, at - right + ahead};
    } else {
      // The streak runs from where the particle was to where it is; with a stretch of 0 both ends
      // meet.
      quad.corners = queue.Billboard(at - particle.velocity * stretch, at, radius, particle.angle);
    }
    queue.quads.push_back(quad);
  }
}

}  // namespace vt
