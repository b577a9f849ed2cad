/*
 * Synthesises the layers that sounds are stacked from. The constructor reads and checks a recipe
 * once; after that a Layer stays constant, and Play may be called for many notes. Each strike
 * starts as a silent buffer long enough for its envelope, is filled by Oscillate, filtered by
 * Colour and faded by Shape, then mixed into the target at its start time. Pitch, filters and
 * wobbles are updated per block of samples, while waves and envelopes are worked out per sample.
 * The Noise passed through is shared, so the order of calls decides what each one draws.
 */
#include "synth/layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "synth/notes.h"

namespace vt::synth {
namespace {

using Wave = Layer::Wave;

constexpr size_t kBlock = 16;  // Sweeps and wobbles move once in so many samples.
constexpr float kLongest = 30;
// Keeps Shape from dividing by zero when a recipe asks for an attack or decay of 0.
constexpr float kShortestRamp = 0.0005f;
constexpr float kSeamFade = 0.25f;

/// A frequency relative to the lowest, and how strong it is.
struct Partial {
  float ratio, gain;
};
constexpr Partial kStruckPlate[] = {{1, 0.5f},      {1.59f, 0.35f}, {2.14f, 0.3f},
                                    {2.92f, 0.25f}, {4.06f, 0.2f},  {5.4f, 0.12f}};
constexpr Partial kFormants[] = {{1, 1.6f}, {2.1f, 1.3f}, {4.3f, 0.9f}};
constexpr float kFormantResonance = 5;

Wave ReadWave(const Recipe& recipe) {
  static const std::map<std::string, Wave> kWaves = {{"Sine", Wave::Sine},      {"Triangle", Wave::Triangle},
                                                     {"Saw", Wave::Saw},        {"Square", Wave::Square},
                                                     {"Metal", Wave::Metal},    {"Noise", Wave::Noise},
                                                     {"Crackle", Wave::Crackle}};
  if (!kWaves.contains(recipe.kind)) recipe.Fail(fmt::format("<{}> is no kind of layer", recipe.kind));
  return kWaves.at(recipe.kind);
}

// Runs from 0 to just below 1 over the signal.
float Progress(size_t index, const Signal& signal) {
  return static_cast<float>(index) / static_cast<float>(signal.size());
}

float Seconds(size_t index) { return static_cast<float>(index) / kSampleRate; }

/// Moves by even musical steps. A sweep of two values hurries at first, as a struck thing does.
float SweepAt(const std::vector<float>& sweep, float progress) {
  if (sweep.size() == 1) return sweep[0];
  if (sweep.size() == 2) progress = 1 - std::pow(1 - progress, 4.0f);
  // With three values 100, 400 and 1600, progress 0.75 gives place 1.5, index 1 and 400 * 4^0.5 =
  // 800. With 800 and 200, progress 0.5 is first bent to 0.9375, which gives about 218. The sweep
  // must not be empty, and its values must be above zero.
  const float place = progress * static_cast<float>(sweep.size() - 1);
  // Progress can round up to 1, and the index must still leave a next value to move towards.
  const size_t index = std::min(static_cast<size_t>(place), sweep.size() - 2);
  return sweep[index] * std::pow(sweep[index + 1] / sweep[index], place - static_cast<float>(index));
}

void SweepFilter(Signal& signal, Filter::Pass pass, const std::vector<float>& sweep, float scale,
                 float resonance) {
  if (sweep.empty()) return;
  Filter filter(pass);
  for (size_t i = 0; i < signal.size(); ++i) {
    // The filter keeps its state while being retuned, so the sweep runs on across blocks.
    if (i % kBlock == 0) filter.Tune(scale * SweepAt(sweep, Progress(i, signal)), resonance);
    signal[i] = filter(signal[i] + kDenormalGuard);
  }
}

// Turns are kept in double and cut to a fraction before narrowing, so that long sounds do not lose
// precision in their phase.
float Fraction(double turns) { return static_cast<float>(turns - std::floor(turns)); }
float Sine(double turns) { return std::sin(kTurn * Fraction(turns)); }

/// A sawtooth whose jump is rounded over two samples, which keeps it from aliasing.
float Saw(double turns, float step) {
  const float phase = Fraction(turns);
  const float raw = 2 * phase - 1;
  // The correction is 1 at the jump and fades to 0 one sample away, so both ends meet at 0. With a
  // step of 0.01 and a phase of 0.005, raw is -0.99 and the result -0.74.
  if (phase < step) return raw + (1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return raw - (1 - (1 - phase) / step) * (1 - (1 - phase) / step);
  return raw;
}

float Metal(double turns, float step) {
  float sum = 0;
  for (const Partial& partial : kStruckPlate) {
    // Step times sample rate is the frequency in hertz. Partials too high are left out: at 5000 Hz
    // the last would lie at 27000.
    if (step * partial.ratio * kSampleRate < kHighestFrequency)
      sum += partial.gain * Sine(turns * partial.ratio);
  }
  return sum;
}

float Sample(Wave wave, double turns, float step, Noise& noise) {
  constexpr float kPop = 6;  // A lone sample has to be tall to be heard beside a wave.
  switch (wave) {
    case Wave::Sine: return Sine(turns);
    case Wave::Triangle: return 4 * std::abs(Fraction(turns) - 0.5f) - 1;
    case Wave::Saw: return Saw(turns, step);
    // Two saws half a turn apart cancel their slopes, leaving -1 in the first half turn and 1 in
    // the second. The rounded jumps of Saw carry over.
    case Wave::Square: return Saw(turns, step) - Saw(turns + 0.5, step);
    case Wave::Metal: return Metal(turns, step);
    case Wave::Noise: return noise.Next();
    // The step serves as the odds of a pop, so a higher pitch crackles more densely. The second
    // draw sets the pop's height and sign.
    case Wave::Crackle: return std::abs(noise.Next()) < step ? kPop * noise.Next() : 0;
  }
  return 0;
}

}  // namespace

Layer::Layer(const Recipe& recipe) : _wave(ReadWave(recipe)) {
  // The lower limit of 1 keeps zero out of the sweeps, since SweepAt divides by their values.
  const auto sweep = [&](const char* name) { return recipe.Numbers(name, 1, kHighestFrequency); };
  const auto wobble = [&](const char* name) {
    const std::vector<float> values = recipe.Tuple(name, 2, 500);
    return Wobble{values[0], values[1]};
  };
  _pitch = sweep("pitch");
  _lowpass = sweep("lowpass");
  _bandpass = sweep("bandpass");
  _highpass = sweep("highpass");
  _throat = sweep("throat");
  _notes = sweep("notes");
  _starts = recipe.Has("at") ? recipe.Numbers("at", 0, kLongest) : std::vector<float>{0};
  _step = recipe.Number("step", 0, 0, kLongest);
  _ratio = recipe.Number("ratio", 1, 0.1f, 32);
  _gain = recipe.Number("gain", 1, 0, 100);
  _resonance = recipe.Number("q", Filter::kFlat, 0.1f, 100);
  _detune = recipe.Number("detune", 0, 0, 12);
  _drive = recipe.Number("drive", 0, 0, 100);
  _fm = wobble("fm");
  _vibrato = wobble("vibrato");
  _tremolo = wobble("tremolo");
  _growl = wobble("growl");
  ReadEnvelope(recipe);
  if (!_pitch.empty() && !_notes.empty()) recipe.Fail("a layer takes \"pitch\" or \"notes\", not both");
  // Has to come after every read above, the envelope's included, or valid attributes would be
  // refused.
  recipe.RejectUnread();
}

void Layer::ReadEnvelope(const Recipe& recipe) {
  const std::vector<std::string> words = recipe.Words("env");
  // Words refuses a blank attribute, so an empty list means that there is no "env" at all.
  _steady = words.empty();
  if (_steady) {
    _attack = _decay = kSeamFade;
    return;
  }
  if (words.size() != 2 && words.size() != 3)
    recipe.Fail("\"env\" is \"attack decay\" or \"attack hold decay\"");
  _attack = std::max(recipe.ToNumber(words.front(), 0, kLongest), kShortestRamp);
  _decay = std::max(recipe.ToNumber(words.back(), 0, kLongest), kShortestRamp);
  // "0.01 0.3" holds for 0 s and "0.01 0.2 0.3" for 0.2 s. "0.01 * 0.3" leaves the hold empty, so
  // Strike takes the length from the note.
  if (words[1] != "*") _hold = words.size() == 3 ? recipe.ToNumber(words[1], 0, kLongest) : 0;
}

void Layer::Play(Signal& target, const Note& note, Noise& noise) const {
  // A copy, as the notes below push it on. With "at" 0 and 1, a step of 0.1 and three notes,
  // strikes fall at 0, 0.1, 0.2, 1, 1.1 and 1.2 s.
  for (float start : _starts) {
    if (_notes.empty()) Mix(target, Strike(note, noise), _gain, Samples(start));
    for (float frequency : _notes) {
      Mix(target, Strike({frequency, note.seconds, note.tuning}, noise), _gain, Samples(start));
      start += _step;
    }
  }
}

Signal Layer::Strike(const Note& note, Noise& noise) const {
  // A steady layer has no hold, so a loop of 2 s gets 2 s plus the 0.25 s decay; the surplus is
  // what overlaps at the seam. A note shorter than the attack still gets its full attack.
  const float held = _hold ? _attack + *_hold : std::max(_attack, note.seconds);
  Signal signal(Samples(held + _decay));
  Oscillate(signal, note, 0, noise);
  if (_detune > 0) {
    // Unequal, so that the three voices never fall into one slow beat.
    Oscillate(signal, note, _detune, noise);
    Oscillate(signal, note, -0.8f * _detune, noise);
  }
  Colour(signal, note.tuning);
  // Drive fattens a strike's decay, but must not bend the fades that hide a loop's seam.
  if (_steady) Drive(signal, _drive);
  Shape(signal);
  if (!_steady) Drive(signal, _drive);
  return signal;
}

void Layer::Oscillate(Signal& signal, const Note& note, float detune, Noise& noise) const {
  // Three voices add up when detuned, so each is made quieter.
  const float gain = _detune > 0 ? 0.55f : 1;
  const float growlSteps = _growl.rate * kBlock / kSampleRate;
  // The main voice starts at phase 0, the detuned ones at random places.
  double turns = detune == 0 ? 0 : noise.Next();
  float step = 0, fmDepth = 0, growl = 0, growlTarget = 0, growlDue = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    if (i % kBlock == 0) {
      const float progress = Progress(i, signal);
      // The growl picks a new random target `rate` times a second, the first in the opening block.
      // At a rate of 0 this is never true, and growl stays 0.
      if ((growlDue -= growlSteps) < 0) {
        growlDue += 1;
        growlTarget = noise.Next() * _growl.depth;
      }
      // Glides towards the target instead of jumping; the cap at 1 prevents overshoot at high
      // rates.
      growl += (growlTarget - growl) * std::min(1.0f, 3 * growlSteps);
      // The bend is in semitones: 12 of them double the frequency below.
      const float bend = detune + growl + _vibrato.depth * Sine(_vibrato.rate * Seconds(i));
      const float pitch = _pitch.empty() ? note.frequency : SweepAt(_pitch, progress);
      step =
          std::min(pitch * _ratio * note.tuning * std::exp2(bend / kOctave), kHighestFrequency) / kSampleRate;
      // The depth is given in radians and turned into turns. On a struck layer it fades with the
      // cube of what is left, so the sound grows plainer as it dies.
      fmDepth = _fm.depth / kTurn * (_steady ? 1 : (1 - progress) * (1 - progress) * (1 - progress));
    }
    // The rate of "fm" is a multiple of the wave's own frequency, not a number per second as in
    // the other wobbles.
    const double modulated = fmDepth > 0 ? turns + fmDepth * Sine(turns * _fm.rate) : turns;
    signal[i] += gain * Sample(_wave, modulated, step, noise);
    turns += step;
  }
}

void Layer::Colour(Signal& signal, float tuning) const {
  if (!_throat.empty()) {
    Signal voiced;
    // Each formant filters its own copy of the untouched signal, and their sum replaces it. A
    // throat at 500 Hz has its bands at 500, 1050 and 2150 Hz, before tuning.
    for (const Partial& formant : kFormants) {
      Signal band = signal;
      SweepFilter(band, Filter::Band, _throat, tuning * formant.ratio, kFormantResonance);
      Mix(voiced, band, formant.gain);
    }
    signal = std::move(voiced);
  }
  SweepFilter(signal, Filter::Low, _lowpass, tuning, _resonance);
  SweepFilter(signal, Filter::Band, _bandpass, tuning, _resonance);
  SweepFilter(signal, Filter::High, _highpass, tuning, Filter::kFlat);
}

void Layer::Shape(Signal& signal) const {
  // Across a seam a wave meets itself in step and adds by height; noise adds by power.
  const bool addsByPower = _wave >= Wave::Metal || _detune > 0 || _growl.depth > 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    const float rise = std::min(Seconds(i) / _attack, 1.0f);
    const float fall = std::min(Seconds(signal.size() - i) / _decay, 1.0f);
    // The cube makes the decay drop quickly and then trail off: halfway through, the level is
    // 0.125.
    float level = rise * fall * fall * fall;
    // Halfway through a fade, noise is at 0.707, whose square is a half, and a plain wave at 0.5;
    // either way the two overlapping ends add up to full strength.
    if (_steady) level = addsByPower ? std::sin(kTurn / 4 * rise * fall) : rise * fall;
    if (_tremolo.depth > 0)
      level *= 1 - _tremolo.depth * (0.5f - 0.5f * Sine(_tremolo.rate * Seconds(i) + 0.25));
    signal[i] *= level;
  }
}

std::vector<Layer> ReadLayers(const Recipe& recipe) {
  // Constructs a Layer from every child, so a bad child throws here, before any sound is made.
  return {recipe.children.begin(), recipe.children.end()};
}

Signal PlayLayers(const std::vector<Layer>& layers, const Note& note, Noise& noise) {
  Signal signal;
  for (const Layer& layer : layers) layer.Play(signal, note, noise);
  return signal;
}

}  // namespace vt::synth
