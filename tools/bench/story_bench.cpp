#include "bench.h"
#include "driver/script.h"
#include "game/launch.h"

namespace vt {

/// The story from the first launch to its end, played by input and not drawn.
void BenchStory() {
  const Script story = Script::Load(Path(VELTRANE_BENCH_FOLDER) / "../../tests/play/story.play");
  double secondsPlayed = 0;
  const double milliseconds = Milliseconds([&] {
    Session session({.program = &GameProgram()});
    story.Play(session);
    secondsPlayed = Time::RealNow();
  });
  Report("story_speed", secondsPlayed * 1000 / milliseconds, "times");
  Report("story_length", secondsPlayed / 60, "minutes");
}

}  // namespace vt
