#include "game/kit/debugger/debugger_console_log_fab.h"

#include <fmt/chrono.h>

#include "game/kit/debugger/debugger_panel.h"
#include "runtime/device/device.h"
#include "runtime/scene/schema.h"
#include "runtime/ui/image.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

/// Of a plain line, a warning and an error.
constexpr Color kColors[] = {{0.33f, 0.33f, 0.33f, 1}, {0.4f, 0.4f, 0, 1}, {0.4f, 0, 0, 1}};
constexpr size_t kRuleLength = 59;

}  // namespace

void DebuggerConsoleLogFab::Describe(Schema<DebuggerConsoleLogFab>& schema) {
  using Self = DebuggerConsoleLogFab;
  schema.Base<Control>().Field<&Self::titleText>("titleText").Field<&Self::timestampText>("timestampText");
  schema.Field<&Self::backgroundImage>("backgroundImage");
}

void DebuggerConsoleLogFab::Initialize(std::string_view logString, std::string_view stackTrace,
                                       Log::Level type) {
  _stackTrace = stackTrace;
  titleText->text = logString;
  timestampText->text = fmt::format("{:%m/%d/%Y %H:%M:%S}", Device::LocalTime());
  backgroundImage->color = kColors[static_cast<int>(type)];
}

void DebuggerConsoleLogFab::OnPointerClick(PointerEvent&) {
  object().GetInParents<DebuggerPanel>()->detailText->text =
      fmt::format("{}\n{}\n{}", titleText->text, std::string(kRuleLength, '-'), _stackTrace);
}

}  // namespace vt
