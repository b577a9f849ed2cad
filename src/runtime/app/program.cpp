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

constexpr std::string_view kHelp = R"([OPTION]...

  --scene NAME    start in that scene
  --data-dir DIR  keep all that is written inside DIR
  --version       show the version
  --help          show this text
)";

/// A frame is shown once the next step is done and the next view is worked out, so that the device fills
/// it while the game works on.
void RunFrames(Window& window, World& world) {
  Clock::time_point previous = Clock::now();
  bool drawn = false;
  while (!Device::Get().quitAsked) {
    const Clock::time_point begun = Clock::now();
    window.Exchange();
    world.Step(std::min(Duration(begun - previous).count(), kLongestFrame));
    Renderer::Get().Prepare(Screen::Get().size.x, Screen::Get().size.y);
    if (std::exchange(drawn, true)) window.Present();
    Renderer::Get().DrawPrepared();
    Renderer::Get().HandOver();

    // Not every display waits for its refresh.
    const Duration period(1.0f / static_cast<float>(std::max(Screen::Get().targetFrameRate, 1)));
    std::this_thread::sleep_for(period - (Clock::now() - begun));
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
  RunFrames(window, world);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}: {}\n", program.name, error.what());
  return EXIT_FAILURE;
}

}  // namespace vt
