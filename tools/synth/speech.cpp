/*
 * Has a separate program speak a recipe's line and makes it sound like a station announcement.
 * MakeVoice plays the recipe's layers, mixes the speech in after them, sends both through the same
 * loudspeakers and levels the result. If the program fails, says nothing or the outcome is silent,
 * the recipe is blamed through Fail.
 */
#include "synth/speech.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <optional>

#include "synth/layer.h"

namespace vt::synth {
namespace {

constexpr char kSpeaker[] = "espeak-ng";
constexpr double kSpeakerRate = 22050;
// The header is skipped unread, so the rate above and 16-bit mono samples are taken for granted.
constexpr size_t kSpeakerHeader = 44;
constexpr float kLevel = -13;

/// What a program prints; nothing when it cannot be started or fails. No shell sees the arguments.
std::optional<std::string> Capture(std::vector<std::string> arguments) {
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  int ends[2];
  // The child keeps only the copy made on its standard output; both original ends close when the
  // program starts.
  if (pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  pid_t child = 0;
  const bool started = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // While the parent holds a writing end, the loop below would never see the end of the output.
  close(ends[1]);

  std::string output;
  char block[4096];
  // Reading comes before waiting: a child that fills the pipe blocks until someone reads, and
  // would never exit.
  for (ssize_t count; (count = read(ends[0], block, sizeof block)) > 0;) output.append(block, count);
  close(ends[0]);

  int status = 0;
  if (!started || waitpid(child, &status, 0) != child || status != 0) return std::nullopt;
  return output;
}

Signal Speak(const Recipe& recipe, const std::string& language) {
  const std::optional<std::string> wave = Capture(
      {kSpeaker, "--stdout", "-b1", "-s150", "-p42", "-v" + language + "+f2", "--", recipe.Text(language)});
  if (!wave) recipe.Fail(fmt::format("{} failed; is it installed?", kSpeaker));
  if (wave->size() <= kSpeakerHeader + sizeof(int16_t))
    recipe.Fail(fmt::format("\"{}\" says nothing", language));

  std::vector<int16_t> spoken((wave->size() - kSpeakerHeader) / sizeof(int16_t));
  std::memcpy(spoken.data(), wave->data() + kSpeakerHeader, spoken.size() * sizeof(int16_t));
  Signal signal;
  // Resamples by drawing straight lines between neighbours: each step is 22050 / 32000, about 0.69
  // of a spoken sample, so the second output lies at 0.69 between samples 0 and 1. The condition
  // keeps index + 1 in range.
  for (double place = 0; place + 1 < static_cast<double>(spoken.size());
       place += kSpeakerRate / kSampleRate) {
    const auto index = static_cast<size_t>(place);
    signal.push_back(std::lerp(spoken[index], spoken[index + 1], place - static_cast<double>(index)) /
                     INT16_MAX);
  }
  return signal;
}

/// A horn loudspeaker, a little overdriven, with a second one further down the corridor.
void Broadcast(Signal& signal) {
  constexpr float kHornLow = 280, kHornHigh = 4600, kHornPeak = 1.3f, kOverdrive = 1.8f;
  constexpr float kFarHorn = 0.16f, kFarHornDelay = 0.11f, kHall = 0.16f, kHallSeconds = 1.1f;
  Apply(signal, Filter(Filter::High, kHornLow));
  Drive(signal, kOverdrive);
  // Comes after the overdrive, so that it also softens the harmonics which that adds.
  Apply(signal, Filter(Filter::Low, kHornHigh, kHornPeak));
  Mix(signal, Echo(signal, kFarHornDelay, kFarHorn), kFarHorn);
  // The signal already holds the far horn here, so the hall answers both.
  Mix(signal, Reverb(signal, kHallSeconds), kHall);
}

}  // namespace

Channels MakeVoice(const Recipe& recipe, const std::string& language) {
  // Seeded by the name alone, so the noise starts the same in both languages.
  Noise noise(recipe.Text("name"));
  Signal signal = PlayLayers(ReadLayers(recipe), {}, noise);
  Mix(signal, Speak(recipe, language), 1, Samples(recipe.Number("at", 0, 0, 10)));
  Broadcast(signal);

  Channels channels = {std::move(signal)};
  if (!Master(channels, kLevel, 0)) recipe.Fail("the line is silent");
  return channels;
}

}  // namespace vt::synth
