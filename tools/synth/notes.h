#pragma once

#include <cmath>
#include <optional>
#include <string_view>

namespace vt::synth {

inline constexpr int kOctave = 12;

/// Takes a letter and its sharp or flat off the front of a text; gives the semitones above C.
inline std::optional<int> TakeNoteName(std::string_view& text) {
  constexpr std::string_view kKeyboard = "C D EF G A B";
  if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
  const int natural = static_cast<int>(kKeyboard.find(text[0]));
  text.remove_prefix(1);
  const int shift = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
  if (shift != 0) text.remove_prefix(1);
  return natural + shift;
}

/// "F#3" in semitones above C0.
inline std::optional<int> ParseNote(std::string_view text) {
  const std::optional<int> name = TakeNoteName(text);
  if (!name || text.size() != 1 || text[0] < '0' || text[0] > '9') return std::nullopt;
  return *name + kOctave * (text[0] - '0');
}

inline float Frequency(int note) {
  constexpr int kA4 = 4 * kOctave + 9;
  return 440 * std::exp2(static_cast<float>(note - kA4) / kOctave);
}

}  // namespace vt::synth
