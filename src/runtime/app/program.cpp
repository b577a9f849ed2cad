#include "runtime/app/program.h"

#include <chrono>
#include <random>
#include <thread>

#include "runtime/app/command_line.h"
#include "runtime/audio/audio.h"
#include "runtime/device/device.h"
#include "runtime/device/screen.h"
#include "runtime/device/window.h"
#include "runtime/render/renderer.h"
#include "runtime/scene/scenes.h"
#include "runtime/scene/world.h"

namespace vt {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

/// After a stall the game slows down rather than jumps.
constexpr float kLongestFrame = 0.1f;
/// Without input for so long, a program that may rest stands still: its world no longer moves on, and a
/// frame is drawn only when something else, such as a clock, changes the picture.
constexpr float kRestAfter = 3;
/// Between the frames of a program at rest, which input ends at once.
constexpr float kRestingFrame = 1.0f / 15;

constexpr std::string_view kHelp = R"([OPTION]...

  --scene NAME    start in that scene
  --data-dir DIR  keep all that is written inside DIR
  --version       show the version
  --help          show this text
)";

/// A frame is shown once the next step is done and the next view is worked out, so that the device fills
/// it while the game works on. Any event from the desktop has the next frame drawn, since it may be a wish
/// to see the window anew.
void RunFrames(const Program& program, Window& window, World& world) {
  Clock::time_point previous = Clock::now();
  Clock::time_point lastNews = previous;
  bool unshown = false;
  while (!Device::Get().quitAsked) {
    const Clock::time_point begun = Clock::now();
    const bool news = window.Exchange();
    if (news) lastNews = begun;
    const bool resting = program.restsWhenStill && Duration(begun - lastNews).count() >= kRestAfter;
    world.Step(resting ? 0 : std::min(Duration(begun - previous).count(), kLongestFrame));
    Renderer& renderer = Renderer::Get();
    renderer.Prepare(Screen::Get().size.x, Screen::Get().size.y);
    if (std::exchange(unshown, false)) window.Present();
    if (!program.restsWhenStill || news || renderer.PreparedIsNew()) {
      renderer.DrawPrepared();
      renderer.HandOver();
      unshown = true;
    } else {
      renderer.SkipPrepared();
    }

    // Not every display waits for its refresh.
    const Duration period(1.0f / static_cast<float>(std::max(Screen::Get().targetFrameRate, 1)));
    if (resting) {
      window.WaitForEvent(kRestingFrame - Duration(Clock::now() - begun).count());
    } else {
      std::this_thread::sleep_for(period - (Clock::now() - begun));
    }
    previous = begun;
  }
}

}  // namespace

int RunInWindow(const Program& program, int argumentCount, char** arguments) try {
  CommandLine line(argumentCount, arguments);
  if (line.AnswerQuestions(program.name, kHelp)) return EXIT_SUCCESS;
  const std::string scene = line.TakeOption("--scene").value_or(program.firstScene);
  if (const auto folder = line.TakeOption("--data-dir")) Paths::SetData(*folder);
  line.Finish();

  Window window(Window::Mode::Shown, {1280, 720}, program.title);
  World world({.seed = std::random_device{}(), .simulated = false});
  Screen::Get().size = window.size();
  Audio::Get().OpenDevice();
  program.launch(scene);
  if (!Scenes::Get().SwitchIfDue()) return EXIT_FAILURE;
  RunFrames(program, window, world);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}: {}\n", program.name, error.what());
  return EXIT_FAILURE;
}

}  // namespace vt
