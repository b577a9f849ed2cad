#pragma once

#include "runtime/core/log.h"
#include "runtime/scene/component.h"

namespace vt {

class DebuggerConsoleLogFab;
class Rect;
class Text;

/// The console's window: the last lines of the log, their filters, and the details of one line.
class DebuggerPanel : public Component {
public:
  static void Describe(Schema<DebuggerPanel>& schema);

  void ShowPanel();
  void HidePanel(bool hideExtraButton);

  /// A message that its filter drops is lost.
  void AddConsoleLogFab(std::string_view logString, std::string_view stackTrace, Log::Level type);
  /// "common", "warning" or "error".
  void SwitchShowLogType(std::string_view type);
  void Console_ClearContent();
  void ClickCopyStackTrace();
  void Console_ExpandStackTrace();

  /// A long press hides the open button too.
  void OnClickPressHideButton();
  void OnClickReleaseHideButton();

  Ref<Object> consolePanel;
  Ref<Object> consoleContent;
  Ref<Text> detailText;
  Ref<DebuggerConsoleLogFab> consoleLogFab;
  int maxConsoleLines = 30;
  Ref<Rect> extraOpenButton;
  bool consoleShowCommonLog = true;
  bool consoleShowWarningLog = false;
  bool consoleShowErrorLog = true;

private:
  void OnFrame() override;
  bool& Filter(Log::Level type);
  Object& FilterButton(Log::Level type) const;

  bool _hidePressProcess = false;
  float _hidePressTime = 0;
};

}  // namespace vt
