#pragma once

#include <string>
#include <vector>

#include "runtime/core/color.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"

namespace vt {

/// Shows short coloured notices, each of which removes itself.
class NotificationInformer : public Singleton<NotificationInformer> {
public:
  enum class ColorType { RegularBlue, SuccesGreen, ErrorRed, WarningYellow };

  static void Describe(Schema<NotificationInformer>& schema);

  void ShowInfo(const std::string& text, ColorType color, Sprite icon = {});

  Ref<Object> fab;
  std::vector<Color> colors;  ///< One for each `ColorType`.
};

}  // namespace vt
