/*
 * Plays one script against the game or the editor and turns the outcome into an exit code. Drive
 * settles the data folder, loads the script, merges its options with those of the command line,
 * then plays it in a Session and quits. Failures travel as exceptions up to main, which prints
 * them.
 */
#include <iostream>
#include <iterator>

#include "driver/script.h"
#include "editor/launch.h"
#include "game/launch.h"
#include "runtime/app/command_line.h"
#include "runtime/core/paths.h"
#include "runtime/core/strings.h"
#include "runtime/core/temporary_folder.h"

namespace vt {
namespace {

constexpr std::string_view kHelp = R"([OPTION]... SCRIPT

Plays the real game without a window, on a simulated 60 Hz clock. SCRIPT may be - for standard input.

  --editor         run the level editor, on a copy of the story's level project
  --scene NAME     start in that scene
  --data-dir DIR   keep saves and preferences in DIR, not in a temporary folder
  --seed N         seed the random numbers
  --size WxH       the size of the screen, 1280x720 unless given
  --language CODE  the device's language, "en" unless given; "zh_CN" for simplified Chinese, since a bare
                   "zh" may be traditional and falls to English

A script may give options of its own in a first line: "#! --scene TestDrom".
)";

// Options that are not given keep their present value, so this can run several times over the same
// options and the last one given wins.
void TakeOptions(CommandLine& line, Session::Options& options) {
  if (line.TakeFlag("--editor")) options.program = &EditorProgram();
  options.scene = line.TakeOption("--scene").value_or(options.scene);
  options.language = line.TakeOption("--language").value_or(options.language);
  if (const auto seed = line.TakeOption("--seed")) options.seed = codec::ParseInt(*seed);
  if (const auto size = line.TakeOption("--size")) {
    const auto sides = Split(*size, 'x');
    if (sides.size() != 2) Fail("--size should read 1280x720.");
    // Each side is raised to at least 1, so "0x720" becomes 1 by 720.
    options.size = glm::max(glm::ivec2(codec::ParseInt(sides[0]), codec::ParseInt(sides[1])), 1);
  }
}

int Drive(CommandLine line) {
  if (line.AnswerQuestions("veltrane-drive", std::string(kHelp) + "\n" + Script::CommandHelp()))
    return EXIT_SUCCESS;

  // Declared before the session, so it is destroyed after it; the session's data may lie in this
  // folder.
  const TemporaryFolder temporary;
  Paths::SetData(line.TakeOption("--data-dir").value_or(temporary.path()));

  const auto file = line.TakeLast();
  if (!file) Fail("Name a script; try --help.");
  const Script script =
      *file == "-" ? Script("(input)", {std::istreambuf_iterator<char>(std::cin), {}}) : Script::Load(*file);

  Session::Options options{.program = &GameProgram()};
  // The script's options come first, so the command line overrides them: "--seed 3" in the script
  // and "--seed 5" outside give 5.
  for (CommandLine given : {CommandLine(script.options()), line}) {
    TakeOptions(given, options);
    given.Finish();
  }

  Session session(options);
  script.Play(session);
  try {
    // Quit can fail too, on expected errors that never came, and its message gets the script's
    // name here.
    session.Quit();
  } catch (const std::exception& error) {
    Fail("{}: {}", *file, error.what());
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace vt

int main(int argc, char** argv) try { return vt::Drive({argc, argv}); } catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
