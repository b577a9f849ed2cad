/*
 * Counts the frames that pass in each wait, shows the rate in a label and keeps the latest five
 * results. OnEnable starts the endless routine.
 */
#include "game/world/behaviours/fps_counter.h"

#include "runtime/scene/scene.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

constexpr size_t kKeptMeasurements = 5;

}  // namespace

void FpsCounter::Describe(Schema<FpsCounter>& schema) {
  schema.Field<&FpsCounter::textComponent>("textComponent").Field<&FpsCounter::frequency>("frequency");
}

std::string FpsCounter::GetLastFpsCount() const {
  std::string text;
  for (const int fps : lastFps) text += fmt::format("{} ", fps);
  return text;
}

void FpsCounter::OnEnable() {
  // Without this, enabling again would leave two loops writing to one label.
  _measuring.Stop();
  _measuring = Measure();
}

Routine FpsCounter::Measure() {
  while (true) {
    const int64_t firstFrame = Time::Frame();
    const double begun = Time::RealNow();
    co_await Seconds(frequency);

    // Divides by the real time passed, not by `frequency`: 31 frames in 0.52 seconds give 59.6,
    // shown as 60.
    _fps = static_cast<int>(
        std::nearbyint(static_cast<double>(Time::Frame() - firstFrame) / (Time::RealNow() - begun)));
    textComponent->text = "FPS: " + GetCurrentFps();
    lastFps.push_back(_fps);
    if (lastFps.size() > kKeptMeasurements) lastFps.erase(lastFps.begin());
  }
}

}  // namespace vt
