/*
 * Fills one line of the debug console and keeps its full text and trace for later. `Initialize`
 * sets the text, time and colour, and a click writes the details into the panel that the line
 * belongs to. That panel must be set before the line can be clicked.
 */
#include "game/kit/debugger/debugger_console_log_fab.h"

#include <fmt/chrono.h>

#include "game/kit/debugger/debugger_panel.h"
#include "runtime/device/device.h"
#include "runtime/scene/schema.h"
#include "runtime/ui/image.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

// The number of dashes in the rule between message and trace.
constexpr size_t kRuleLength = 59;

}  // namespace

void DebuggerConsoleLogFab::Describe(Schema<DebuggerConsoleLogFab>& schema) {
  using Self = DebuggerConsoleLogFab;
  schema.Base<Control>().Field<&Self::titleText>("titleText").Field<&Self::timestampText>("timestampText");
  schema.Field<&Self::backgroundImage>("backgroundImage").Field<&Self::debuggerPanel>("debuggerPanel");
  schema.Field<&Self::consoleLogColorCommon>("consoleLogColorCommon")
      .Field<&Self::consoleLogColorWarning>("consoleLogColorWarning")
      .Field<&Self::consoleLogColorError>("consoleLogColorError");
}

void DebuggerConsoleLogFab::Initialize(std::string_view LogString, std::string_view StackTrace,
                                       Log::Level Type) {
  logString = LogString;
  stackTrace = StackTrace;
  logType = Type;
  titleText->text = logString;
  // This is the time at which the line is made, which can be a little after the message was
  // logged.
  timestampText->text = fmt::format("{:%m/%d/%Y %H:%M:%S}", Device::LocalTime());
  // The level's number is the index, so the colours must stay in the order of `Log::Level` and
  // cover each of its values.
  const Color colors[] = {consoleLogColorCommon, consoleLogColorWarning, consoleLogColorError};
  backgroundImage->color = colors[static_cast<int>(logType)];
}

void DebuggerConsoleLogFab::OnPointerClick(PointerEvent&) {
  debuggerPanel->detailText->text =
      fmt::format("{}\n{}\n{}", logString, std::string(kRuleLength, '-'), stackTrace);
}

}  // namespace vt
