/*
 * Puts values into the control of one panel line and reads back names chosen from its list. The
 * kind of control is found from the components on the object, so callers pass a value without
 * knowing which widget shows it. Setting goes through the silent calls where the control has them,
 * so that filling a panel is not taken for an edit.
 */
#include "editor/inspector/panel_row.h"

#include "editor/inspector/color_picker.h"
#include "game/kit/widgets/content_selector.h"
#include "game/kit/widgets/qolt_common.h"
#include "game/state/common.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/dropdown.h"
#include "runtime/ui/groups.h"
#include "runtime/ui/input_field.h"
#include "runtime/ui/slider.h"
#include "runtime/ui/text.h"
#include "runtime/ui/toggle.h"

namespace vt {

void PanelRow::ShowIndex(int index) const {
  const Object& shown = control<Object>();
  // The first component found decides, and an object with none of the three is treated as a number
  // field.
  if (const Ref<Dropdown> dropdown = shown.Get<Dropdown>()) return dropdown->SetValueSilently(index);
  if (const Ref<ContentSelector> selector = shown.Get<ContentSelector>())
    return selector->SetActiveElement(index);
  if (const Ref<Toggle> toggle = shown.Get<Toggle>()) return toggle->SetOnSilently(index != 0);
  Show(ToText(index));
}

// 3.14159 is labelled "3.1", while the slider keeps the full value.
void PanelRow::Show(float value) const { Show(value, fmt::format("{:.1f}", value)); }

void PanelRow::Show(float value, std::string label) const {
  control<Slider>().SetValueSilently(value);
  _row.At<Text>("//_value").text = std::move(label);
}

void PanelRow::Show(const std::string& text) const { control<InputField>().SetTextSilently(text); }

void PanelRow::Show(Color color) const { control<ColorPicker>().SetColorSilently(color); }

void PanelRow::SetOptions(std::vector<std::string> options) const {
  QOLTCommon::SetUiDropdownOptions(control<Dropdown>(), std::move(options));
}

void PanelRow::ShowList(std::vector<std::string> names, std::string_view current) const {
  SetOptions(std::move(names));
  QOLTCommon::SetUiDropdownValue(control<Dropdown>(), current);
}

std::string PanelRow::ChosenName(std::string_view first) const {
  const Dropdown& dropdown = control<Dropdown>();
  // Option 0 may be a prompt such as "- Select Layer -", so its text is not returned.
  return dropdown.value() == 0 ? std::string(first) : dropdown.chosen();
}

void PanelRow::ShowPalette(const std::vector<Color>& colors, int current) const {
  ContentSelector& selector = control<ContentSelector>();
  Object& swatches = *selector.content;
  // Matching counts keep the elements and only recolour them. Otherwise all are removed: going
  // from two colours to three, the loop meets index 0, 1 and 2 equal to the child count and
  // creates each anew.
  if (swatches.childCount() != std::ssize(colors)) Common::RemoveAllChildsInParent(swatches);
  for (int index = 0; index < std::ssize(colors); ++index) {
    if (index == swatches.childCount()) Instantiate(*selector.itemFab, swatches);
    // Full opacity keeps a colour with low alpha visible in the palette.
    swatches.Child(index).At<Image>("Color").color = colors[index].WithAlpha(1);
  }
  selector.SetActiveElement(current);
}

void PanelRow::Lock(bool locked) const {
  Object& overlay = _row.At("STOP");
  overlay.SetActive(locked);
  // Templates bring the overlay before whatever is added to them.
  overlay.SetSiblingIndex(_row.childCount() - 1);
  // The overlay stops only the pointer; this keeps the Tab key out too.
  _row.Get<OpacityGroup>()->interactable = !locked;
}

}  // namespace vt
