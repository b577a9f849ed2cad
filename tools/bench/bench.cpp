/*
 * Holds the shared tools of the benchmarks: a clock around a piece of work, percentiles over
 * repeated runs, a line of output for each result, a frame drawn in a hidden window, and a fresh
 * process for a benchmark that must not inherit this one's state.
 */
#include "bench.h"

#include <GLES3/gl3.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "runtime/core/error.h"
#include "runtime/device/window.h"
#include "runtime/render/renderer.h"

namespace vt {

void Report(std::string_view name, double value, std::string_view unit) {
  fmt::print("{} {:.4g} {}\n", name, value, unit);
}

double Milliseconds(FunctionRef<void()> work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  // Takes the nearest rank without interpolating: the median of 5 values is the third, and of 4
  // the upper middle one.
  return values.at(std::lround(share * static_cast<double>(values.size() - 1)));
}

double MedianMilliseconds(int runs, FunctionRef<void()> work) {
  // A fifth of the runs goes untimed; below 5 runs there is no warming up.
  for (int i = 0; i < runs / 5; ++i) work();
  std::vector<double> times(runs);
  for (double& time : times) time = Milliseconds(work);
  return Median(times);
}

void FinishFrame() { glFinish(); }

void DrawFrame() {
  // Made at the first call and kept for all later frames.
  static const Window window(Window::Mode::Hidden);
  Renderer::Get().Prepare(window.size().x, window.size().y);
  FinishFrame();
  Renderer::Get().DrawPrepared();
  Renderer::Get().HandOver();
}

void RunApart(std::string_view benchmark) {
  std::string program = "/proc/self/exe", name(benchmark);
  char* const arguments[] = {program.data(), name.data(), nullptr};
  pid_t child = 0;
  int status = 0;
  const bool ended = posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
                     waitpid(child, &status, 0) == child;
  // Death by a signal also leaves a status other than 0.
  if (!ended || status != 0) Fail("the benchmark \"{}\" failed", benchmark);
}

}  // namespace vt
