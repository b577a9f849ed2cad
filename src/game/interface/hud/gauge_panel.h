#pragma once

#include "runtime/scene/component.h"

namespace vt {

class Slider;

/// A panel that shows how much of some wait is left.
class GaugePanel : public Component {
public:
  static void Describe(Schema<GaugePanel>& schema);

  /// Appears with a full gauge.
  void ShowPanel();
  void SetSliderValue(float value);
  void HidePanel();

  Ref<Slider> slider;
};

}  // namespace vt
