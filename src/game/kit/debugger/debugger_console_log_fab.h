#pragma once

#include "runtime/core/log.h"
#include "runtime/ui/control.h"

namespace vt {

class Image;
class Text;

/// One line of the console. A click shows its details.
class DebuggerConsoleLogFab : public Control {
public:
  static void Describe(Schema<DebuggerConsoleLogFab>& schema);

  void Initialize(std::string_view logString, std::string_view stackTrace, Log::Level type);
  void OnPointerClick(PointerEvent& event) override;

  Ref<Text> titleText;
  Ref<Text> timestampText;
  Ref<Image> backgroundImage;

private:
  std::string _stackTrace;
};

}  // namespace vt
