#include <GLES3/gl3.h>

#include "bench.h"
#include "game/launch.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr int kLaunches = 5;

/// Ends the process, without tidying up, as its second frame begins.
class FirstFrameWatch : public SystemOf<FirstFrameWatch> {
  void Run(Phase /*phase*/) override {
    if (Time::Frame() <= 1) return;
    glFinish();
    std::_Exit(EXIT_SUCCESS);
  }
};

}  // namespace

void ShowFirstFrame() {
  Program program = GameProgram();
  program.launch = [](const std::string& scene) {
    FirstFrameWatch::Get();
    GameProgram().launch(scene);
  };
  char* arguments[] = {program.name.data()};
  RunInWindow(program, std::size(arguments), arguments);
  Fail("the game showed no frame");
}

/// The whole life of a process that shows the menu's first frame, with the files in the system's cache.
void BenchLaunch() {
  setenv("SDL_VIDEODRIVER", "offscreen", true);
  setenv("XDG_DATA_HOME", Paths::Data().c_str(), true);
  setenv("ALSOFT_DRIVERS", "null", true);  // A sound device that every machine has.
  Report("launch_ms", MedianMilliseconds(kLaunches, [] { RunApart(kFirstFrame); }), "ms");
}

}  // namespace vt
