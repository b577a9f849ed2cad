/*
 * Reads the tracks of a piece into notes timed in bars. The constructor fixes the number of bars
 * and the chords; Read then cuts a track's text into bars, repeats them through each stretch and
 * has every sign turned into keys. Reading changes nothing in the score, so tracks can be read in
 * any order.
 */
#include "synth/score.h"

#include <fmt/format.h>

#include <sstream>

#include "synth/notes.h"

namespace vt::synth {
namespace {

constexpr float kSoftHit = 0.45f;

using Bar = std::vector<std::string>;

std::vector<Bar> ReadPattern(const Recipe& track) {
  std::vector<Bar> pattern;
  std::istringstream stream(track.body);
  for (std::string bar; std::getline(stream, bar, '|');) {
    pattern.push_back(SplitWords(bar));
    // A slip of one sign would put a whole bar out of time, and nobody writes a bar in sevenths.
    const size_t signs = pattern.back().size();
    // 96 allows 1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48 or 96 signs and refuses 5, 7 or 9. The test
    // for 0 comes first because it guards the remainder; a silent bar is written as a rest.
    if (signs == 0 || 96 % signs != 0) {
      track.Fail(fmt::format("bar {} has {} signs, which do not share it evenly", pattern.size(), signs));
    }
  }
  // Read takes a remainder by the number of bars, so it must not be 0.
  if (pattern.empty()) track.Fail("the track has no notes");
  return pattern;
}

/// The key with that name in the octave that starts at `lowest`.
int KeyFrom(int lowest, int name) { return lowest + ((name - lowest) % kOctave + kOctave) % kOctave; }

}  // namespace

Score::Score(const Recipe& music) : _bars(static_cast<int>(music.ToNumber(music.Text("bars"), 1, 256))) {
  for (const std::string& name : music.Words("chords")) _chords.push_back(ReadChord(music, name));
}

Score::Chord Score::ReadChord(const Recipe& music, const std::string& name) {
  static const std::map<std::string_view, std::vector<int>> kQualities = {
      {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}}, {"sus2", {0, 2, 7}}, {"sus4", {0, 5, 7}},  {"dim", {0, 3, 6}}};
  std::string_view quality = name;
  // The root is taken off the front and the rest picks the intervals: "Am7" leaves "m7", while "A"
  // leaves the empty key, a major triad.
  const std::optional<int> root = TakeNoteName(quality);
  if (!root || !kQualities.contains(quality)) music.Fail(fmt::format("\"{}\" is no chord", name));
  return {*root, kQualities.at(quality)};
}

std::vector<ScoreNote> Score::Read(const Recipe& track) const {
  const std::vector<Bar> pattern = ReadPattern(track);
  std::vector<ScoreNote> notes;
  for (const auto& [first, last] : Stretches(track)) {
    size_t sounding = notes.size();  // The notes from here on are those that a tie lengthens.
    for (int bar = first; bar <= last; ++bar) {
      // Each stretch starts the pattern afresh: three bars of pattern over "5-12" play as 1 2 3 1
      // 2 3 1 2.
      const Bar& signs = pattern[(bar - first) % pattern.size()];
      const double step = 1.0 / static_cast<double>(signs.size());
      double start = bar;
      for (const std::string& sign : signs) {
        if (sign == "-") {
          // A tie lengthens every note of the last sign, even across a bar line: in "c - - ." the
          // chord lasts 3/4 of a bar. After a rest there is nothing to lengthen, so the silence
          // goes on.
          for (size_t i = sounding; i < notes.size(); ++i) notes[i].length += step;
        } else {
          sounding = notes.size();
          for (int key : Keys(track, sign, bar))
            notes.push_back({key, start, step, sign == "o" ? kSoftHit : 1});
        }
        start += step;
      }
    }
  }
  return notes;
}

std::vector<std::pair<int, int>> Score::Stretches(const Recipe& track) const {
  if (!track.Has("bars")) return {{0, _bars - 1}};
  std::vector<std::pair<int, int>> stretches;
  for (const std::string& word : track.Words("bars")) {
    const size_t dash = word.find('-');
    const float first = track.ToNumber(word.substr(0, dash), 1, static_cast<float>(_bars));
    // With `first` as the least value allowed, "12-5" is refused. A word without a dash is a
    // stretch of one bar.
    const float last =
        dash == word.npos ? first : track.ToNumber(word.substr(dash + 1), first, static_cast<float>(_bars));
    // Recipes count bars from 1 and the score from 0, both ends included: "5-12" becomes 4 and 11.
    stretches.emplace_back(first - 1, last - 1);
  }
  return stretches;
}

std::vector<int> Score::Keys(const Recipe& track, const std::string& sign, int bar) const {
  if (sign == ".") return {};
  if (sign == "x" || sign == "o") return {0};
  if (const std::optional<int> key = ParseNote(sign)) return {*key};

  const bool tone = sign.size() == 1 && sign[0] >= '1' && sign[0] <= '9';
  if (!tone && sign != "c") track.Fail(fmt::format("\"{}\" is no sign of a score", sign));
  if (_chords.empty()) track.Fail(fmt::format("\"{}\" needs the music's \"chords\"", sign));
  const std::optional<int> lowest = ParseNote(track.Text("from"));
  if (!lowest) track.Fail("\"from\" is the lowest note that the chords may use");

  // The bar is that of the piece, not of the pattern, so a short pattern follows the harmony as it
  // repeats.
  const Chord& chord = _chords[bar % _chords.size()];
  if (tone) {
    // Tones past the end of the chord go on an octave higher: on a triad "5" has index 4, which
    // gives the second interval plus one octave.
    const int index = sign[0] - '1', count = static_cast<int>(chord.intervals.size());
    return {KeyFrom(*lowest, chord.root) + chord.intervals[index % count] + kOctave * (index / count)};
  }
  // Keeping every chord within one octave makes the voices move by small steps.
  std::vector<int> keys;
  // Each tone is folded into the octave by itself, so the root need not be lowest: from key 48,
  // root 7 with 0, 4, 7 gives 55, 59, 50.
  for (int interval : chord.intervals) keys.push_back(KeyFrom(*lowest, chord.root + interval));
  return keys;
}

}  // namespace vt::synth
