#pragma once

#include <optional>
#include <span>

#include "runtime/core/color.h"
#include "runtime/core/random.h"
#include "runtime/render/sprite.h"
#include "runtime/render/visual.h"

namespace vt {

/// Sparks, steam, flashes and drops, thrown along the object's forward axis in game time.
/// A `Vec2` setting is a range from which each particle draws its value.
class ParticleEmitter : public Visual {
public:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size;
    float angle;
    float spin;
    float age;
    float lifetime;
  };

  static void Describe(Schema<ParticleEmitter>& schema);

  /// These three reach the emitters on the object's children too. `Play` begins a cycle unless one runs.
  void Play();
  /// Ends the emission; the particles live on.
  void Stop();
  void Clear();
  /// Throws particles now, playing or not.
  void Emit(int count);

  bool playing() const { return _playing; }
  std::span<const Particle> particles() const { return _particles; }

  Reach WorldReach() const override;
  void Submit(DrawQueue& queue) const override;

  // When
  bool playOnEnable = true;
  bool looping = true;
  float duration = 1;  ///< Of one cycle.
  int burst = 0;       ///< Particles at the start of each cycle.
  float rate = 0;      ///< Particles a second.
  float playbackSpeed = 1;

  // Where and how they move
  Vec3 box{0};       ///< The size of the volume they start in.
  float spread = 0;  ///< Degrees off the axis; 180 is all round.
  Vec2 speed{1};
  Vec2 lifetime{1};
  float gravity = 0;  ///< In earth gravities; below 0 they rise.
  float drag = 0;     ///< How fast they lose speed, per second.
  bool noise = false;
  float noiseStrength = 2;
  std::optional<float> bounce;  ///< The share of speed kept on hitting the ground at height 0.
  bool local = false;           ///< They move with the object instead of staying behind.

  // How they look
  Sprite sprite;  ///< Without one they are soft dots.
  Color color;
  std::optional<Color> endColor;
  Vec2 size{0.2f};
  float growth = 1;  ///< The size at the end, as a multiple of the size at the start.
  float fadeIn = 0;  ///< The shares of a life spent appearing and vanishing.
  float fadeOut = 0.5f;
  float stretch = 0;  ///< Draws each as the streak that it flies in this many seconds.
  Vec2 spin{0};       ///< Degrees a second; any spin also starts them at a random angle.
  bool additive = true;
  bool lit = false;
  bool flat = false;  ///< They lie on the ground's plane: ripples and shock waves.

private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  void Begin();
  void RunCycle(float seconds);
  void Spawn(Vec3 offset, float age);
  void Move(Particle& particle, float seconds) const;
  float Draw(Vec2 range) { return _random.Range(range.x, range.y); }

  std::vector<Particle> _particles;
  RandomStream _random;
  Vec3 _lastPosition{0};
  bool _playing = false;
  bool _burstDue = false;
  float _cycleTime = 0;
  float _owed = 0;  ///< The fraction of a particle that the rate has not paid out yet.
};

}  // namespace vt
