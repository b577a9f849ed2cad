#pragma once

#include <cstddef>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <vector>

namespace vt::synth {

inline constexpr int kSampleRate = 32000;
inline constexpr float kHighestFrequency = 0.45f * kSampleRate;
inline constexpr float kTurn = 2 * std::numbers::pi_v<float>;
/// Added to what circulates in filters and delays: arithmetic crawls on numbers much nearer to zero.
inline constexpr float kDenormalGuard = 1e-15f;

/// One channel of sound, nominally between -1 and 1.
using Signal = std::vector<float>;
/// A finished sound: one channel, or left and right.
using Channels = std::vector<Signal>;

constexpr size_t Samples(double seconds) { return static_cast<size_t>(seconds * kSampleRate + 0.5); }

/// White noise that is the same on every machine for the same name.
class Noise {
public:
  explicit Noise(std::string_view seed) {
    for (unsigned char letter : seed) _state = (_state ^ letter) * 16777619u;
  }

  /// Between -1 and 1.
  float Next() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(static_cast<int32_t>(_state)) * 0x1p-31f;
  }

private:
  uint32_t _state = 2166136261u;
};

/// A two-pole state-variable filter, which stays stable while its frequency is swept.
class Filter {
public:
  enum Pass { Low, Band, High };
  static constexpr float kFlat = 0.707f;  ///< The resonance that adds no peak.

  explicit Filter(Pass pass, float frequency = 1000, float resonance = kFlat) : _pass(pass) {
    Tune(frequency, resonance);
  }

  void Tune(float frequency, float resonance);

  float operator()(float input) {
    const float high = (input - (_damping + _step) * _band - _low) * _scale;
    const float band = _band + _step * high;
    const float low = _low + _step * band;
    _band = band + _step * high;
    _low = low + _step * band;
    return _pass == Low ? low : _pass == Band ? band * _damping : high;
  }

private:
  Pass _pass;
  float _step = 0, _damping = 0, _scale = 0;
  float _band = 0, _low = 0;
};

/// Adds `source` to `target` from sample `start` on, lengthening the target as needed.
void Mix(Signal& target, const Signal& source, float gain = 1, size_t start = 0);
void Apply(Signal& signal, Filter filter);
/// Saturates; the result is as rough whatever the signal's level. 0 leaves it alone.
void Drive(Signal& signal, float amount);
/// The repeats alone, each duller than the last.
Signal Echo(const Signal& signal, float delay, float feedback);
/// The room's answer alone, dying away in `seconds`. Each side has a room of its own shape.
Signal Reverb(const Signal& signal, float seconds, int side = 0);
/// Lays all that rings on beyond `length` over the start, so that the signal loops without a seam.
void Wrap(Signal& signal, size_t length);
/// Removes rumble, sets the loudest moment to `level` decibels without ever clipping, and either
/// wraps the sound into a loop of `loopLength` samples or, given 0, cuts off its silent tail.
/// False when there is nothing to hear.
bool Master(Channels& channels, float level, size_t loopLength);

}  // namespace vt::synth
