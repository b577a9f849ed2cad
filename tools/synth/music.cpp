/*
 * Renders a piece of music in stereo. MakeMusic reads the piece's settings, and for each track
 * finds the instrument and the notes and hands them to a Desk. The Desk plays each track and
 * spreads it over three buses; MixDown then runs echo and reverb once for the whole piece, after
 * which the result is mastered.
 */
#include "synth/music.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "synth/layer.h"
#include "synth/notes.h"
#include "synth/score.h"

namespace vt::synth {
namespace {

constexpr int kSides = 2;
constexpr int kBeatsInBar = 4;
constexpr float kDefaultMusicLevel = -22;
constexpr std::array<float, kSides> kEchoBeats = {0.75f, 0.5f};
constexpr float kMusicEchoFeedback = 0.42f;

const Recipe& FindInstrument(const Recipe& track, const Recipe& instruments) {
  for (const Recipe& instrument : instruments.children) {
    // Reading the name here also marks it as read, which the instrument's RejectUnread in
    // Desk::Add depends on.
    if (instrument.Text("name") == track.kind) return instrument;
  }
  track.Fail(fmt::format("<{}> is no instrument", track.kind));
}

/// Gathers the tracks of a piece on a dry, an echo and a reverb bus.
class Desk {
public:
  explicit Desk(double beatSeconds) : _beat(beatSeconds) {}

  void Add(const Recipe& track, const std::vector<ScoreNote>& notes, const Recipe& instrument) {
    // An instrument brings its usual mix, and a track may ask for another.
    const auto setting = [&](const char* name, float least) {
      // The instrument's value is read even when the track overrides it, so it counts as known in
      // both.
      return track.Number(name, instrument.Number(name, 0, least, 1), least, 1);
    };
    const float gain = track.Number("gain", 1, 0, 10);
    const float pan = setting("pan", -1), echo = setting("echo", 0), reverb = setting("reverb", 0);
    const float pump = setting("pump", 0);
    const std::vector<Layer> layers = ReadLayers(instrument);
    const bool wide = setting("wide", 0) > 0;
    track.RejectUnread();
    instrument.RejectUnread();

    Noise noise(track.kind);
    Signal played;
    for (int side = 0; side < kSides; ++side) {
      // A wide instrument is played twice; its voices start elsewhere in their waves each time.
      if (side == 0 || wide) played = Perform(notes, layers, pump, noise);
      // Keeps the power even while panning: at 0 both sides get 1, at 1 the left gets 0 and the
      // right 1.414. The limits of -1 and 1 keep the root real.
      const float sideGain = gain * std::sqrt(side == 0 ? 1 - pan : 1 + pan);
      Mix(_dry[side], played, sideGain);
      if (echo > 0) Mix(_echo[side], played, sideGain * echo);
      if (reverb > 0) Mix(_reverb[side], played, sideGain * reverb);
    }
  }

  Channels MixDown(float hallSeconds) {
    for (int side = 0; side < kSides; ++side) {
      Mix(_dry[side], Echo(_echo[side], static_cast<float>(_beat) * kEchoBeats[side], kMusicEchoFeedback));
      Mix(_dry[side], Reverb(_reverb[side], hallSeconds, side));
    }
    // The dry bus is moved out, so a Desk can be mixed down once.
    return std::move(_dry);
  }

private:
  Signal Perform(const std::vector<ScoreNote>& notes, const std::vector<Layer>& layers, float pump,
                 Noise& noise) const {
    const double bar = _beat * kBeatsInBar;
    std::map<std::pair<int, double>, Signal> takes;  // Most notes come round many times.
    Signal signal;
    for (const ScoreNote& note : notes) {
      // Takes are shared by key and length. Strength is left out of the key because it is applied
      // in the mix. The map lives for one call, so a wide instrument's second side is played anew.
      Signal& take = takes[{note.key, note.length}];
      if (take.empty())
        take = PlayLayers(layers, {Frequency(note.key), static_cast<float>(note.length * bar)}, noise);
      Mix(signal, take, note.strength, Samples(note.start * bar));
    }
    if (pump > 0) Pump(signal, pump);
    return signal;
  }

  /// Ducks on every beat, to make room for the bass drum.
  void Pump(Signal& signal, float depth) const {
    constexpr float kDip = 0.03f;  // Of a beat; any quicker would click.
    const double beatsPerSample = 1 / (_beat * kSampleRate);
    for (size_t i = 0; i < signal.size(); ++i) {
      const double beats = static_cast<double>(i) * beatsPerSample;
      const auto phase = static_cast<float>(beats - static_cast<double>(static_cast<size_t>(beats)));
      // Falls during the first 3% of a beat, then climbs back. At a depth of 0.5 the level is
      // about 0.53 at the bottom, 0.875 at half a beat and 1 at the next beat.
      signal[i] *= 1 - depth * std::min(phase / kDip, 1.0f) * (1 - phase) * (1 - phase);
    }
  }

  double _beat;
  Channels _dry = Channels(kSides), _echo = Channels(kSides), _reverb = Channels(kSides);
};

}  // namespace

Channels MakeMusic(const Recipe& recipe, const Recipe& instruments) {
  const Score score(recipe);
  const double beat = 60.0 / recipe.ToNumber(recipe.Text("tempo"), 30, 300);
  const float level = recipe.Number("level", kDefaultMusicLevel, -50, 0);
  const float hall = recipe.Number("hall", 2.5f, 0.1f, 10);
  const bool loops = recipe.Number("loop", 1, 0, 1) > 0;
  recipe.RejectUnread();

  Desk desk(beat);
  for (const Recipe& track : recipe.children)
    desk.Add(track, score.Read(track), FindInstrument(track, instruments));
  Channels channels = desk.MixDown(hall);
  // Eight bars at tempo 120 make a loop of 8 * 4 * 0.5 = 16 s. Zero stands for a piece that does
  // not loop.
  if (!Master(channels, level, loops ? Samples(score.Bars() * kBeatsInBar * beat) : 0))
    recipe.Fail("the music is silent");
  return channels;
}

}  // namespace vt::synth
