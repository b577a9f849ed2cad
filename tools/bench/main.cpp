/*
 * Runs one benchmark in this process, or starts a process for each when no name is given. Run
 * settles the drawing, the log and the data folder before it hands over to the function in the
 * table. Failures travel as exceptions up to main, which prints them.
 */
#include "bench.h"
#include "game/register.h"
#include "runtime/app/command_line.h"
#include "runtime/core/error.h"
#include "runtime/core/lists.h"
#include "runtime/core/log.h"
#include "runtime/core/paths.h"
#include "runtime/core/temporary_folder.h"

namespace vt {
namespace {

struct Benchmark {
  std::string_view name;
  void (*run)();
  std::string_view help;
};

constexpr Benchmark kBenchmarks[] = {
    {"frame", BenchFrame, "frames of an arena fight on Floor1, and of a made-up scene"},
    {"story", BenchStory, "the whole story in the driver, against real time"},
    {"scale", BenchScale, "the same fight on a floor ten times the size"},
    {"launch", BenchLaunch, "from the start of the process to its first frame"},
    {"floors", BenchFloors, "loading, saving and memory over twenty floor changes"},
    {"chase", BenchChase, "navigation and triggers under a horde"},
    {"step", BenchStep, "the game under a horde, without drawing"},
    {"editor", BenchEditor, "opening and saving a large level"},
};

std::string Help() {
  std::string help =
      "[BENCHMARK]\n\nPrints speed figures, one a line: all of them, or those of one benchmark.\n\n";
  // Names are padded to eight columns, so a name of six letters such as "floors" still has two
  // spaces after it.
  for (const Benchmark& benchmark : kBenchmarks)
    help += fmt::format("  {:<8}{}\n", benchmark.name, benchmark.help);
  return help;
}

void Run(CommandLine line) {
  if (line.AnswerQuestions("veltrane-bench", Help())) return;
  const std::optional<std::string> name = line.TakeLast();
  line.Finish();
  if (!name) {
    // A process for each, so that none inherits the memory or the warm caches of another.
    for (const Benchmark& benchmark : kBenchmarks) RunApart(benchmark.name);
    return;
  }

  // Has to be set before a benchmark opens a session, as the graphics library reads it when it
  // starts.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);  // The figures are for drawing without a graphics card.
  Log::SetPrintedLevel(Log::Level::Error);
  // This name is not in the table, so the help leaves it out. It branches off before the temporary
  // folder is made, because the first-frame process leaves through _Exit, which runs no
  // destructors.
  if (*name == kFirstFrame) return ShowFirstFrame();

  const Benchmark* benchmark = FindBy(kBenchmarks, &Benchmark::name, *name);
  if (!benchmark) Fail("there is no benchmark \"{}\"; try --help.", *name);
  // Has to outlive the run, since benchmarks write into this folder.
  const TemporaryFolder data;
  Paths::SetData(data.path());
  RegisterGame();
  benchmark->run();
}

}  // namespace
}  // namespace vt

int main(int argc, char** argv) try { vt::Run({argc, argv}); } catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
