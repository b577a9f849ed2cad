#pragma once

#include <optional>
#include <vector>

#include "synth/recipe.h"
#include "synth/signal.h"

namespace vt::synth {

/// What a layer is asked to play.
struct Note {
  float frequency = 440;  ///< For layers that have no pitch of their own.
  float seconds = 0;      ///< For envelopes that hold with `*`.
  float tuning = 1;       ///< Scales every frequency, the filters' too.
};

/// One oscillator or noise with its sweeps, envelope and filters. Effects and instruments are stacks of them.
class Layer {
public:
  enum class Wave { Sine, Triangle, Saw, Square, Metal, Noise, Crackle };

  explicit Layer(const Recipe& recipe);

  /// Adds every strike of this layer to `target`.
  void Play(Signal& target, const Note& note, Noise& noise) const;

private:
  /// Frequencies spread evenly over the layer's life.
  using Sweep = std::vector<float>;
  /// A wobble: so many times a second, so deep.
  struct Wobble {
    float rate, depth;
  };

  void ReadEnvelope(const Recipe& recipe);
  Signal Strike(const Note& note, Noise& noise) const;
  void Oscillate(Signal& signal, const Note& note, float detune, Noise& noise) const;
  void Colour(Signal& signal, float tuning) const;
  void Shape(Signal& signal) const;

  Wave _wave;
  Sweep _pitch, _lowpass, _bandpass, _highpass, _throat;
  std::vector<float> _starts, _notes;
  float _step, _ratio, _gain, _resonance, _detune, _drive;
  Wobble _fm, _vibrato, _tremolo, _growl;
  float _attack = 0, _decay = 0;
  std::optional<float> _hold;  ///< Empty: for as long as the note lasts.
  bool _steady = false;        ///< No envelope: fills a loop, fading across its seam.
};

/// The layers that are the children of a recipe.
std::vector<Layer> ReadLayers(const Recipe& recipe);
Signal PlayLayers(const std::vector<Layer>& layers, const Note& note, Noise& noise);

}  // namespace vt::synth
