/*
 * Carries log messages to the debug panel and runs the small button that opens it. While the
 * debugger is started, a listener puts each message in `_arrived`, and `OnFrame` turns the waiting
 * ones into console lines. The button can show the frame rate and be dragged, and its place is
 * kept in the preferences. `DebuggerOpenButton` passes its clicks and drags to the engine above
 * it.
 */
#include "game/kit/debugger/debugger_engine.h"

#include <cmath>

#include "game/kit/debugger/debugger_panel.h"
#include "runtime/device/preferences.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scenes.h"
#include "runtime/ui/place.h"
#include "runtime/ui/rect.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

constexpr std::string_view kButtonXKey = "qolt_debugger_extra_button_pos_x";
constexpr std::string_view kButtonYKey = "qolt_debugger_extra_button_pos_y";
constexpr float kFpsPeriod = 0.5f;

// The result is used unchecked, so the button has to sit somewhere below a `DebuggerEngine`.
DebuggerEngine& EngineOf(const Component& button) { return *button.object().GetInParents<DebuggerEngine>(); }

}  // namespace

void DebuggerEngine::Describe(Schema<DebuggerEngine>& schema) {
  using Self = DebuggerEngine;
  schema.Field<&Self::initializeOnStart>("initializeOnStart").Field<&Self::panel>("panel");
  schema.Field<&Self::showPanelExtraButton>("showPanelExtraButton")
      .Field<&Self::fpsOnExtraButtonText>("fpsOnExtraButtonText");
  schema.Method<&Self::StartDebugger>("StartDebugger").Method<&Self::StopDebugger>("StopDebugger");
}

void DebuggerEngine::StartDebugger() {
  // `emplace` drops the listener of an earlier start, so starting twice doesn't record each
  // message twice.
  _listener.emplace([this](Log::Level level, std::string_view text) { ConsoleLogHandler(level, text); });
  At("CANVAS").Show();
  At("CANVAS/ExtraOpenButton").SetActive(showPanelExtraButton);
  if (!showPanelExtraButton) return;
  panel->extraOpenButton->position = {Preferences::GetFloat(kButtonXKey, 100),
                                      Preferences::GetFloat(kButtonYKey, -100)};
  // Ends the loop of an earlier start, so that two loops don't write to the same text.
  _fpsCounting.Stop();
  _fpsCounting = CountFps();
}

Routine DebuggerEngine::CountFps() {
  for (;;) {
    // Divides by the time that really passed, as the wait may run over: 31 frames in 0.52 seconds
    // give 59.6, shown as 60.
    const int64_t frames = Time::Frame();
    const double start = Time::RealNow();
    co_await Seconds(kFpsPeriod);
    // Halves go to the even number.
    _currFps = static_cast<int>(
        std::nearbyint(static_cast<double>(Time::Frame() - frames) / (Time::RealNow() - start)));
    fpsOnExtraButtonText->text = fmt::format("FPS: {}", _currFps);
  }
}

void DebuggerEngine::StopDebugger() {
  // New messages stop here, but those already in `_arrived` still reach the panel at the next
  // `OnFrame`.
  _listener.reset();
  At("CANVAS").Hide();
}

void DebuggerEngine::OnExtraOpenButtonClick() {
  // A click that arrives before the drag has ended is ignored, so moving the button doesn't open
  // the panel.
  if (_extraButtonDragProcess) return;
  panel->ShowPanel();
  panel->extraOpenButton->At("error_indicator").Hide();
}

void DebuggerEngine::OnExtraOpenButtonDragProcess(const PointerEvent& event) {
  const Place canvas = Place::Of(At("CANVAS"));
  // Both ends of the movement are converted before subtracting, because the event is in screen
  // units and the button in canvas units. On a canvas drawn at twice its size, 10 screen units
  // move the button by 5.
  panel->extraOpenButton->position +=
      canvas.ToLocal(event.position) - canvas.ToLocal(event.position - event.delta);
}

void DebuggerEngine::OnExtraOpenButtonDragEnd() {
  _extraButtonDragProcess = false;
  Preferences::SetFloat(kButtonXKey, panel->extraOpenButton->position.x);
  Preferences::SetFloat(kButtonYKey, panel->extraOpenButton->position.y);
}

void DebuggerEngine::OnStart() {
  if (initializeOnStart) StartDebugger();
}

void DebuggerEngine::OnFrame() {
  // The queue is emptied before the loop, so a message logged while a line is being made waits for
  // the next frame instead of changing the list being walked.
  for (const Message& message : std::exchange(_arrived, {}))
    panel->AddConsoleLogFab(message.text, message.trace, message.level);
}

// An error names its object itself, so the trace only adds where and when it happened.
void DebuggerEngine::ConsoleLogHandler(Log::Level level, std::string_view text) {
  // The text is copied because the view needn't outlast this call. Scene and frame are noted now,
  // since they may have changed by the time `OnFrame` makes the line.
  _arrived.push_back(
      {std::string(text), fmt::format("{}, frame {}", Scenes::Get().activeName(), Time::Frame()), level});
}

void DebuggerOpenButton::OnPointerClick(PointerEvent&) { EngineOf(*this).OnExtraOpenButtonClick(); }

void DebuggerOpenButton::OnDrag(PointerEvent& event) {
  // The first event both begins the drag and moves the button, so its movement isn't lost.
  if (event.dragBegins) EngineOf(*this).OnExtraOpenButtonDragBegin();
  EngineOf(*this).OnExtraOpenButtonDragProcess(event);
}

void DebuggerOpenButton::OnDragEnd(PointerEvent&) { EngineOf(*this).OnExtraOpenButtonDragEnd(); }

}  // namespace vt
