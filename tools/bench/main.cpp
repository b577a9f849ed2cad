#include <chrono>

#include "bench.h"
#include "game/register.h"
#include "runtime/device/window.h"

namespace vt {

void Report(std::string_view name, double value, std::string_view unit) {
  fmt::print("{} {:.4g} {}\n", name, value, unit);
}

double MedianMilliseconds(int runs, FunctionRef<void()> work) {
  using Clock = std::chrono::steady_clock;
  for (int i = 0; i < runs / 5; ++i) work();

  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const Clock::time_point start = Clock::now();
    work();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::ranges::sort(times);
  return times[runs / 2];
}

}  // namespace vt

int main() try {
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);  // The figures are for drawing without a graphics card.
  const vt::Window window(vt::Window::Mode::Hidden);
  vt::RegisterGame();
  vt::BenchFrame();
  vt::BenchChase();
  vt::BenchStep();
  vt::BenchEditor();
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
