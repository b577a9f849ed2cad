#include "game/interface/hud/edit_interface_window.h"

#include <nlohmann/json.hpp>

#include "game/state/audio_engine.h"
#include "runtime/device/preferences.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/rect.h"

namespace vt {
namespace {

constexpr std::string_view kLayoutKey = "interface_custom_positions";

/// The stored form of a layout: {"positions":[{"x":1.0,"y":2.0}]}.
struct SaveInterfacePositionsData {
  /// Holds no positions when the text is malformed.
  static SaveInterfacePositionsData FromJson(const std::string& text) try {
    SaveInterfacePositionsData data;
    // A missing "positions" entry gives an empty layout, while a wrong type throws and ends in the
    // handler below.
    for (const auto& entry : nlohmann::json::parse(text).value("positions", nlohmann::json::array_t{})) {
      const Vec2 position{entry.value("x", 0.0f), entry.value("y", 0.0f)};
      // Adding the two checks both at once, since an infinity or NaN in either makes the sum
      // non-finite. One bad entry rejects the whole layout, because skipping it would shift the
      // later positions onto the wrong controls.
      if (!std::isfinite(position.x + position.y)) return {};
      data.positions.push_back(position);
    }
    return data;
  } catch (const nlohmann::json::exception&) {
    return {};
  }

  std::string ToJson() const {
    auto entries = nlohmann::json::array();
    // The library turns each inner list into an object, because its items are pairs that begin
    // with a string.
    for (const Vec2 position : positions) entries.push_back({{"x", position.x}, {"y", position.y}});
    return nlohmann::json{{"positions", entries}}.dump();
  }

  std::vector<Vec2> positions;
};

}  // namespace

void EditInterfaceElement::Describe(Schema<EditInterfaceElement>& schema) {
  schema.Field<&EditInterfaceElement::editElement>("editElement");
  schema.Field<&EditInterfaceElement::originalElement>("originalElement");
  schema.Field<&EditInterfaceElement::resetPosition>("resetPosition");
}

void EditInterfaceWindow::Describe(Schema<EditInterfaceWindow>& schema) {
  schema.Field<&EditInterfaceWindow::elements>("elements");
  schema.Method<&EditInterfaceWindow::ShowWindow>("ShowWindow")
      .Method<&EditInterfaceWindow::HideWindow>("HideWindow");
  schema.Method<&EditInterfaceWindow::ClickReset>("ClickReset")
      .Method<&EditInterfaceWindow::ClickConfirm>("ClickConfirm");
}

void EditInterfaceWindow::ShowWindow() {
  for (const EditInterfaceElement& element : elements)
    element.editElement->position = element.originalElement->position;
  Open("ShowEditInterfaceWindow");
}

void EditInterfaceWindow::HideWindow() {
  Close();
  AudioEngine::Instance()->PlaySound("Click5");
}

void EditInterfaceWindow::ClickReset() {
  for (const EditInterfaceElement& element : elements) element.editElement->position = element.resetPosition;
}

void EditInterfaceWindow::ClickConfirm() {
  SetNewPositionsForElements();
  SaveInterface();
  HideWindow();
}

void EditInterfaceWindow::SetNewPositionsForElements() {
  for (const EditInterfaceElement& element : elements)
    element.originalElement->position = element.editElement->position;
}

void EditInterfaceWindow::SaveInterface() {
  SaveInterfacePositionsData data;
  // Positions are stored without names, so changing the order of elements would give saved places
  // to other controls.
  for (const EditInterfaceElement& element : elements)
    data.positions.push_back(element.originalElement->position);
  Preferences::SetText(kLayoutKey, data.ToJson());
}

void EditInterfaceWindow::LoadInterface() {
  const auto data = SaveInterfacePositionsData::FromJson(Preferences::GetText(kLayoutKey));
  // With three stored positions and five elements, the last two keep the places they have.
  for (size_t i = 0; i < std::min(data.positions.size(), elements.size()); ++i)
    elements[i].originalElement->position = data.positions[i];
}

}  // namespace vt
