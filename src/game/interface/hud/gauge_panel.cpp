/*
 * Shows and hides a panel with a slider, which is put at 1 before the panel appears, so no old
 * value shows.
 */
#include "game/interface/hud/gauge_panel.h"

#include "runtime/scene/scene.h"
#include "runtime/ui/slider.h"

namespace vt {

void GaugePanel::Describe(Schema<GaugePanel>& schema) { schema.Field<&GaugePanel::slider>("slider"); }

void GaugePanel::ShowPanel() {
  SetSliderValue(1);
  object().Show();
}

void GaugePanel::SetSliderValue(float value) { slider->SetValue(value); }

void GaugePanel::HidePanel() { object().Hide(); }

}  // namespace vt
