/*
 * Shapes signals sample by sample: filtering, saturation, echo, reverb, mixing, looping and final
 * levelling. Echo and Reverb keep the past in rings of fixed length and return only what they add,
 * which the caller mixes onto the original. Master belongs at the end, because its gain is worked
 * out from the signal as it then stands.
 */
#include "synth/signal.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vt::synth {
namespace {

constexpr float kCeiling = 0.89f;     // -1 dB, leaving room for resampling.
constexpr float kInaudible = 0.002f;  // -54 dB.
constexpr float kRumble = 28;         // Hz.
constexpr float kSmallSpeaker = 120;  // Hz; what lies below adds little to loudness.
constexpr size_t kMoment = Samples(0.15);
constexpr size_t kFadeOut = Samples(0.01);

/// A ring of past samples.
class Delay {
public:
  // Even a delay of 0 gets one slot, as both methods index the ring without a check.
  explicit Delay(size_t length) : _ring(std::max<size_t>(length, 1)) {}

  float Oldest() const { return _ring[_next]; }
  void Push(float sample) {
    // This overwrites the slot that Oldest reads, so callers read first and push after; the delay
    // is then exactly the ring's length.
    _ring[_next] = sample + kDenormalGuard;
    if (++_next == _ring.size()) _next = 0;
  }

private:
  Signal _ring;
  size_t _next = 0;
};

float Peak(const Signal& signal) {
  float peak = 0;
  for (float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Scale(Signal& signal, float gain) {
  for (float& sample : signal) sample *= gain;
}

// Works on a copy, since the filter is meant for measuring only. A running sum of squares covers
// the last 4800 samples. Shorter sounds are still divided by the full window, so 1200 samples at a
// steady level count as half that level.
float LoudestMoment(Signal signal) {
  Apply(signal, Filter(Filter::High, kSmallSpeaker));
  double energy = 0, most = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    energy += signal[i] * signal[i];
    if (i >= kMoment) energy -= signal[i - kMoment] * signal[i - kMoment];
    most = std::max(most, energy);
  }
  return static_cast<float>(std::sqrt(most / kMoment));
}

void CutTail(Channels& channels) {
  size_t length = 0;
  for (const Signal& signal : channels) {
    const auto last =
        std::find_if(signal.rbegin(), signal.rend(), [](float s) { return std::abs(s) > kInaudible; });
    // The longest channel decides, so that all end up equally long. A channel with nothing audible
    // counts as 0.
    length = std::max<size_t>(length, signal.rend() - last);
  }
  for (Signal& signal : channels) {
    signal.resize(length + kFadeOut);
    // The fade covers just the samples after the last audible one and ends on exactly 0.
    for (size_t i = 0; i < kFadeOut; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / kFadeOut;
  }
}

/// Smears a signal in time without colouring it.
void Diffuse(Signal& signal, size_t length) {
  constexpr float kAmount = 0.6f;
  Delay delay(length);
  for (float& sample : signal) {
    const float fed = sample + kAmount * delay.Oldest();
    // Feeding back and passing on the same amount with opposite signs makes an all-pass: every
    // frequency keeps its strength. Oldest must still give the value used above, so Push waits.
    sample = delay.Oldest() - kAmount * fed;
    delay.Push(fed);
  }
}

}  // namespace

void Filter::Tune(float frequency, float resonance) {
  // The tangent grows without bound towards half the sample rate, hence the cap. The filter's
  // memory is left alone, so it can be tuned in the middle of a signal.
  _step = std::tan(kTurn / 2 * std::min(frequency, kHighestFrequency) / kSampleRate);
  _damping = 1 / resonance;
  _scale = 1 / (1 + _step * (_step + _damping));
}

void Mix(Signal& target, const Signal& source, float gain, size_t start) {
  target.resize(std::max(target.size(), start + source.size()));
  for (size_t i = 0; i < source.size(); ++i) target[start + i] += gain * source[i];
}

void Apply(Signal& signal, Filter filter) {
  for (float& sample : signal) sample = filter(sample + kDenormalGuard);
}

void Drive(Signal& signal, float amount) {
  const float peak = Peak(signal);
  // Either zero would lead to a division by zero below.
  if (amount == 0 || peak == 0) return;
  // Keeps the peak where it was while quieter samples rise: with an amount of 1.8, one at half the
  // peak comes out at about 0.76 of it.
  const float restore = peak / std::tanh(amount);
  for (float& sample : signal) sample = restore * std::tanh(amount * sample / peak);
}

Signal Echo(const Signal& signal, float delay, float feedback) {
  constexpr float kDullness = 3500;  // Hz.
  // Counts the repeats until they fade below kInaudible: a feedback of 0.16 gives about 4.4.
  // Feedback has to stay below 1, where they would never fade.
  const float repeats = 1 + std::log(kInaudible) / std::log(std::max(feedback, kInaudible));
  Signal result = signal;
  result.resize(signal.size() + Samples(delay * repeats));
  Delay line(Samples(delay));
  Filter dull(Filter::Low, kDullness);
  for (float& sample : result) {
    const float repeat = dull(line.Oldest());
    // The filtered repeat is what goes round again, so each pass dulls it further.
    line.Push(sample + feedback * repeat);
    sample = repeat;
  }
  return result;
}

Signal Reverb(const Signal& signal, float seconds, int side) {
  // Delay lines of unrelated lengths, all feeding each other through a reflection that loses nothing.
  constexpr std::array<size_t, 8> kLines = {809, 1031, 1237, 1489, 1733, 2011, 2339, 2687};
  constexpr std::array<size_t, 4> kDiffusers = {113, 179, 293, 421};
  constexpr size_t kSideSpread = 46;
  constexpr float kBrightness = 0.6f, kMud = 180, kOutput = 0.45f;

  Signal result = signal;
  result.resize(signal.size() + Samples(seconds));
  Apply(result, Filter(Filter::High, kMud));
  for (size_t length : kDiffusers) Diffuse(result, length + side * kSideSpread);

  std::vector<Delay> lines;
  std::array<float, kLines.size()> losses{}, walls{};
  for (size_t i = 0; i < kLines.size(); ++i) {
    const size_t length = kLines[i] + side * kSideSpread * (i + 1);
    lines.emplace_back(length);
    // Each line loses in proportion to its length, so all fade by 60 dB in `seconds`: for 1.1 s
    // the shortest keeps 0.85 a pass and the longest 0.59.
    losses[i] = std::pow(0.001f, static_cast<float>(length) / (seconds * kSampleRate));
  }
  for (float& sample : result) {
    float sum = 0, heard = 0;
    for (size_t i = 0; i < kLines.size(); ++i) {
      // A one-pole low-pass in the loop, which makes high frequencies die away sooner than low
      // ones.
      walls[i] += kBrightness * (losses[i] * lines[i].Oldest() - walls[i]);
      sum += walls[i];
      heard = walls[i] - heard;
    }
    // Taking a quarter of the sum from each of the eight lines keeps their total energy, so only
    // the losses make the sound fade. It needs the complete sum, hence the second loop.
    for (size_t i = 0; i < kLines.size(); ++i) lines[i].Push(sample + walls[i] - sum * 2 / kLines.size());
    sample = kOutput * heard;
  }
  return result;
}

void Wrap(Signal& signal, size_t length) {
  // A tail longer than the loop goes round several times: with a length of 100, sample 250 lands
  // on 50. The length must not be 0.
  for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
  signal.resize(length);
}

bool Master(Channels& channels, float level, size_t loopLength) {
  float loudness = 0, peak = 0;
  for (Signal& signal : channels) {
    signal.resize(signal.size() + kMoment);  // Room for the filter to ring out.
    Apply(signal, Filter(Filter::High, kRumble));
    // Wrapping adds samples together and can raise the peak, so it comes before measuring.
    if (loopLength > 0) Wrap(signal, loopLength);
    loudness = std::max(loudness, LoudestMoment(signal));
    peak = std::max(peak, Peak(signal));
  }
  if (!(peak > kInaudible * kInaudible)) return false;
  // The ceiling wins over the level: at -13 dB, loudness 0.1 asks for 2.24, but a peak of 0.5
  // allows only 1.78. One gain for all channels keeps their balance.
  const float gain = std::min(std::pow(10.0f, level / 20) / loudness, kCeiling / peak);
  for (Signal& signal : channels) Scale(signal, gain);
  // What counts as silent is an absolute level, so the tail is cut after the gain.
  if (loopLength == 0) CutTail(channels);
  return true;
}

}  // namespace vt::synth
