#pragma once

#include <vector>

#include "synth/recipe.h"

namespace vt::synth {

/// A note of a track. Times are in bars from the start of the piece.
struct ScoreNote {
  int key;  ///< Semitones above C0.
  double start, length;
  float strength;
};

/// The bars and chords of a <Music>, against which its tracks are read.
///
/// A track is bars between `|`, each shared evenly among its signs: a note (`F#4`), a tone of the bar's
/// chord (`1` the root, `2` the next above it...), the whole chord (`c`), a hit (`x`, softly `o`), a tie
/// (`-`) or a rest (`.`). It repeats through each stretch of its `bars` ("5-12 17-24").
class Score {
public:
  explicit Score(const Recipe& music);

  int Bars() const { return _bars; }
  std::vector<ScoreNote> Read(const Recipe& track) const;

private:
  struct Chord {
    int root;
    std::vector<int> intervals;
  };

  static Chord ReadChord(const Recipe& music, const std::string& name);
  std::vector<std::pair<int, int>> Stretches(const Recipe& track) const;
  std::vector<int> Keys(const Recipe& track, const std::string& sign, int bar) const;

  int _bars;
  std::vector<Chord> _chords;  ///< One a bar, repeating.
};

}  // namespace vt::synth
