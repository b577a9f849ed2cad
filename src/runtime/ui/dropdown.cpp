/*
 * Shows the chosen option in a caption and, while open, a list of rows copied from a template.
 * Opening shows the popup, fills it, then sizes and places the panel; choosing a row closes the
 * list before the value changes and the events go out. The stored value may be out of range, so it
 * is read through `value()`, which clamps it.
 */
#include "runtime/ui/dropdown.h"

#include <algorithm>

#include "runtime/input/input.h"
#include "runtime/scene/schema.h"
#include "runtime/scene/world.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/scroll_view.h"
#include "runtime/ui/text.h"
#include "runtime/ui/toggle.h"

namespace vt {
namespace {

/// Between the list and the control, and between the list and the edge of the screen.
constexpr float kGap = 4;

}  // namespace

void Dropdown::Describe(Schema<Dropdown>& schema) {
  schema.Base<Control>().Field<&Dropdown::_options>("options");
  schema.Property<&Dropdown::_value, &Dropdown::SetValueSilently>("value").Method<&Dropdown::SetValue>(
      "SetValue");
  schema.Field<&Dropdown::caption>("caption").Field<&Dropdown::popup>("popup").Field<&Dropdown::panel>(
      "panel");
  schema.Field<&Dropdown::row>("row").Field<&Dropdown::listHeight>("listHeight");
  schema.Field<&Dropdown::onChange>("onChange").Field<&Dropdown::onChoose>("onChoose");
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  // Open rows carry the indices and texts of the old options, so they go first.
  Close();
  _options = std::move(options);
  SetValueSilently(0);
}

void Dropdown::AddOption(std::string option) {
  _options.push_back(std::move(option));
  ShowChoice();
}

void Dropdown::RenameOption(int index, std::string option) {
  _options.at(index) = std::move(option);
  ShowChoice();
}

// With three options a stored 7 reads as 2. With none the upper bound is -1, and the outer `max`
// makes it 0.
int Dropdown::value() const { return std::max(0, std::min(_value, static_cast<int>(_options.size()) - 1)); }

std::string Dropdown::chosen() const { return _options.empty() ? std::string() : _options[value()]; }

void Dropdown::SetValue(int index) {
  const int before = value();
  SetValueSilently(index);
  // Stores the clamped index, which the silent setter leaves as given. Both sides of the
  // comparison are clamped, so asking for 9 when the last of three is chosen raises nothing.
  _value = value();
  if (_value != before) onChange.Invoke(_value);
}

void Dropdown::SetValueSilently(int index) {
  _value = index;
  ShowChoice();
}

void Dropdown::ShowChoice() {
  if (object().inScene()) caption->text = chosen();
}

void Dropdown::Open() {
  if (_open || _options.empty()) return;
  _open = true;
  popup->Show();
  for (int index = 0; index < std::ssize(_options); ++index) AddRow(index);
  ScrollView& view = *panel->object().GetInChildren<ScrollView>();
  // The rows must exist by now, since the panel's height depends on their content; revealing the
  // chosen one in turn needs the final height.
  PlacePanel(view);
  view.SetProgress(0);
  view.Reveal(*_rows[value()]);
}

void Dropdown::AddRow(int index) {
  Object& copy = Instantiate(*row, row->parent());
  copy.name = _options[index];
  copy.GetInChildren<Text>()->text = _options[index];
  Toggle& toggle = *copy.Get<Toggle>();
  toggle.SetOnSilently(index == value());
  // The toggle's new state is ignored, so a click on the row already chosen also closes the list
  // and raises `onChoose`, though not `onChange`.
  toggle.onChange.Add([this, index] {
    Close();
    SetValue(index);
    onChoose.Invoke(index);
  });
  copy.Show();
  _rows.push_back(copy);
}

void Dropdown::PlacePanel(const ScrollView& view) {
  const Place place = Place::Of(object());
  const Area surface = place.canvas->Surface().CanvasBounds();
  // Two gaps: one next to the control, one at the surface's edge. With the control's bottom at
  // -100 and the surface's at -540, 432 units remain.
  const float below = place.area.min.y - place.FromCanvas(surface.min).y - 2 * kGap;
  const float above = place.FromCanvas(surface.max).y - place.area.max.y - 2 * kGap;

  // Measured at full height, so that whatever the viewport has to spare can be taken off: 360 high
  // with a viewport of 340 and content of 140 leaves 160.
  panel->size.y = listHeight;
  const ScrollView::Extent extent = view.Measure();
  const float wanted = listHeight - std::max(0.0f, extent.viewport - extent.content);
  // Down is preferred if the list fits there; otherwise the roomier side wins and the list is cut
  // to it.
  const bool opensDown = wanted <= below || below >= above;
  panel->size.y = std::min(wanted, opensDown ? below : above);
  panel->SetAnchor(opensDown ? Anchor::BottomEdge : Anchor::TopEdge);
  panel->pivot.y = opensDown ? 1 : 0;
  panel->position.y = opensDown ? -kGap : kGap;
}

void Dropdown::Close() {
  // Clearing the flag first makes a repeated call do nothing, so choosing, disabling and new
  // options can all close without asking.
  if (!std::exchange(_open, false)) return;
  for (const Ref<Object>& shown : std::exchange(_rows, {})) {
    if (!shown) continue;
    shown->Hide();
    shown->Destroy();
  }
  if (popup) popup->Hide();
}

void Dropdown::OnFrame() {
  if (_open && Input::Pressed(Key::Escape)) Close();
}

void Dropdown::OnPointerClick(PointerEvent& event) {
  if (!_open) {
    if (Usable()) Open();
    return;
  }
  // Clicks inside the panel are left to its rows. Any other that arrives here closes the list, one
  // on the control itself included.
  const Place list = Place::Of(panel->object());
  if (!list.area.Contains(list.ToLocal(event.position))) Close();
}

// While the list is open, whatever lies around the control must not scroll away from under it.
void Dropdown::OnDrag(PointerEvent& event) {
  if (!_open) event.PassOn();
}

// While closed, the wheel is passed on, so that a list around the control can still scroll.
void Dropdown::OnWheel(PointerEvent& event) {
  if (!_open) event.PassOn();
}

}  // namespace vt
