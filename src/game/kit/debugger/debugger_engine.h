#pragma once

#include <optional>
#include <vector>

#include "runtime/core/log.h"
#include "runtime/scene/component.h"
#include "runtime/scene/routine.h"
#include "runtime/ui/control.h"

namespace vt {

class DebuggerPanel;
class Text;

/// The testers' console: listens to the log, and shows the button that opens the panel.
class DebuggerEngine : public Component {
public:
  static void Describe(Schema<DebuggerEngine>& schema);

  void StartDebugger();
  void StopDebugger();

  void OnExtraOpenButtonClick();
  void OnExtraOpenButtonDragBegin() { _extraButtonDragProcess = true; }
  void OnExtraOpenButtonDragProcess(const PointerEvent& event);
  void OnExtraOpenButtonDragEnd();

  bool initializeOnStart = false;
  bool showPanelExtraButton = true;
  Ref<DebuggerPanel> panel;
  Ref<Text> fpsOnExtraButtonText;

private:
  struct Message {
    std::string text;
    std::string trace;
    Log::Level level;
  };

  void OnStart() override;
  void OnFrame() override;
  void ConsoleLogHandler(Log::Level level, std::string_view text);
  Routine CountFps();

  std::optional<Log::Listener> _listener;
  /// The log may be written at any moment, also when the scene must not be touched.
  std::vector<Message> _arrived;
  bool _extraButtonDragProcess = false;
  int _currFps = 0;
  Routine _fpsCounting;
};

/// The console's open button, which can be dragged out of the way.
class DebuggerOpenButton : public Control {
public:
  void OnPointerClick(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnDragEnd(PointerEvent& event) override;
};

}  // namespace vt
