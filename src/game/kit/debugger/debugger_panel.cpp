/*
 * Turns log messages into lines of the console and runs the controls around them. A message passes
 * the filter of its level first, and then takes a new line or, once the limit is reached, the
 * oldest one. The table of log kinds ties a level to the name its switch passes and to its
 * button's path. Hiding is timed between a press and a release, and the frame update ends a press
 * that lasts too long.
 */
#include "game/kit/debugger/debugger_panel.h"

#include "game/kit/debugger/debugger_console_log_fab.h"
#include "game/state/common.h"
#include "runtime/device/device.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/groups.h"
#include "runtime/ui/rect.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

constexpr float kLongPress = 1;
constexpr float kSmallDetails = 210;
constexpr float kLargeDetails = 450;

struct LogKind {
  Log::Level level;
  std::string_view name;
  std::string_view button;
};

/// In the order of the levels.
constexpr LogKind kKinds[] = {
    {Log::Level::Info, "common", "Header/LogTypeSwitcher/ButtonCommon"},
    {Log::Level::Warning, "warning", "Header/LogTypeSwitcher/ButtonWarning"},
    {Log::Level::Error, "error", "Header/LogTypeSwitcher/ButtonError"},
};

}  // namespace

void DebuggerPanel::Describe(Schema<DebuggerPanel>& schema) {
  using Self = DebuggerPanel;
  schema.Field<&Self::consolePanel>("consolePanel").Field<&Self::consoleContent>("consoleContent");
  schema.Field<&Self::detailText>("detailText").Field<&Self::consoleLogFab>("consoleLogFab");
  schema.Field<&Self::extraOpenButton>("extraOpenButton").Method<&Self::HidePanel>("HidePanel");
  schema.Method<&Self::SwitchShowLogType>("SwitchShowLogType")
      .Method<&Self::Console_ClearContent>("Console_ClearContent");
  schema.Method<&Self::ClickCopyStackTrace>("ClickCopyStackTrace");
  schema.Method<&Self::Console_ExpandStackTrace>("Console_ExpandStackTrace");
  schema.Method<&Self::OnClickPressHideButton>("OnClickPressHideButton");
  schema.Method<&Self::OnClickReleaseHideButton>("OnClickReleaseHideButton");
}

void DebuggerPanel::ShowPanel() { At("CANVAS/PANEL").Show(); }

// The open button is only made transparent, not hidden as the panel is. A call with false sets its
// opacity back to 1, so it also brings back a button that an earlier long press made invisible.
void DebuggerPanel::HidePanel(bool hideExtraButton) {
  At("CANVAS/PANEL").Hide();
  extraOpenButton->Get<OpacityGroup>()->opacity = hideExtraButton ? 0 : 1;
}

void DebuggerPanel::AddConsoleLogFab(std::string_view logString, std::string_view stackTrace,
                                     Log::Level type) {
  // This comes before the indicator, so an error that is filtered out does not light it either.
  if (!Filter(type)) return;
  if (type == Log::Level::Error) extraOpenButton->At("error_indicator").Show();

  Ref<DebuggerConsoleLogFab> line;
  // With the limit at 30, the 31st message takes over the line of the first. Child 0 is the oldest
  // because each line is moved to the end when it is filled. A reused line already has its panel
  // set.
  if (consoleContent->childCount() >= maxConsoleLines) {
    line = consoleContent->Child(0).Get<DebuggerConsoleLogFab>();
  } else {
    line = Instantiate(consoleLogFab->object(), consoleContent).Get<DebuggerConsoleLogFab>();
    line->debuggerPanel = this;
  }
  line->object().SetSiblingIndex(consoleContent->childCount() - 1);
  line->Initialize(logString, stackTrace, type);
}

// Only later messages are affected: lines already in the list stay. A name that is not in the
// table changes nothing.
void DebuggerPanel::SwitchShowLogType(std::string_view type) {
  for (const LogKind& kind : kKinds) {
    if (kind.name != type) continue;
    Filter(kind.level) = !Filter(kind.level);
    FilterButton(kind.level).At("active").SetActive(Filter(kind.level));
  }
}

void DebuggerPanel::Console_ClearContent() {
  Common::RemoveAllChildsInParent(*consoleContent);
  for (const LogKind& kind : kKinds) FilterButton(kind.level).At<Text>("_count").text = "0";
  detailText->text = "---";
}

void DebuggerPanel::ClickCopyStackTrace() { Device::SetClipboard(detailText->text); }

void DebuggerPanel::Console_ExpandStackTrace() {
  Rect& area = detailText->At<Rect>("..");
  // The exact comparison works because this method itself assigns the same constant. Any height
  // other than 210 counts as expanded and goes to 210 first.
  const bool expand = area.size.y == kSmallDetails;
  area.size.y = expand ? kLargeDetails : kSmallDetails;
  area.At("ButtonExpand/Icon").SetActive(!expand);
  area.At("ButtonExpand/Icon2").SetActive(expand);
}

void DebuggerPanel::OnClickPressHideButton() {
  _hidePressProcess = true;
  _hidePressTime = 0;
}

void DebuggerPanel::OnClickReleaseHideButton() {
  if (std::exchange(_hidePressProcess, false)) HidePanel(_hidePressTime >= kLongPress);
}

// A press held beyond the limit is ended here without waiting for the finger, and the real release
// that follows finds the flag cleared and does nothing.
void DebuggerPanel::OnFrame() {
  if (_hidePressProcess && (_hidePressTime += Time::RealDelta()) > kLongPress) OnClickReleaseHideButton();
}

bool& DebuggerPanel::Filter(Log::Level type) {
  if (type == Log::Level::Info) return consoleShowCommonLog;
  return type == Log::Level::Warning ? consoleShowWarningLog : consoleShowErrorLog;
}

// The level's number is the index, so a new level needs its row at the same position in the table.
Object& DebuggerPanel::FilterButton(Log::Level type) const {
  return consolePanel->At(kKinds[static_cast<int>(type)].button);
}

}  // namespace vt
