#pragma once

#include "runtime/core/color.h"
#include "runtime/core/log.h"
#include "runtime/ui/control.h"

namespace vt {

class DebuggerPanel;
class Image;
class Text;

/// One line of the console. A click shows its details.
class DebuggerConsoleLogFab : public Control {
public:
  static void Describe(Schema<DebuggerConsoleLogFab>& schema);

  void Initialize(std::string_view LogString, std::string_view StackTrace, Log::Level Type);
  void OnPointerClick(PointerEvent& event) override;

  Log::Level logType = Log::Level::Info;
  std::string logString;
  std::string stackTrace;
  Ref<Text> titleText;
  Ref<Text> timestampText;
  Ref<Image> backgroundImage;
  Ref<DebuggerPanel> debuggerPanel;  ///< Set by the panel that made the line.
  Color consoleLogColorCommon{0.33f, 0.33f, 0.33f, 1};
  Color consoleLogColorWarning{0.4f, 0.4f, 0, 1};
  Color consoleLogColorError{0.4f, 0, 0, 1};
};

}  // namespace vt
