#include "editor/placement/designer_panel.h"

#include "editor/frame/engine.h"
#include "editor/frame/resources_panel.h"
#include "editor/placement/editor_brush.h"
#include "editor/placement/editor_level_layers.h"
#include "runtime/input/input.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/rect.h"
#include "runtime/ui/scroll_view.h"

namespace vt {
namespace {

constexpr std::pair<Key, std::string_view> kCategoryKeys[] = {
    {Key::Digit1, "Floor"},
    {Key::Digit2, "Wall"},
    {Key::Digit3, "Roof"},
    {Key::Digit4, "Stair"},
    {Key::Digit5, "Door"},
    {Key::Digit6, "Prop"},
    {Key::Digit7, "Enemy"},
    {Key::Digit8, "Item"},
    {Key::Digit9, "Decal"},
    {Key::Digit0, "Misc"},
    {Key::KeypadMultiply, "SuperSpecial"},
};

}  // namespace

void DesignerPanel::Describe(Schema<DesignerPanel>& schema) {
  using Self = DesignerPanel;
  schema.Field<&Self::categoryContent>("categoryContent").Field<&Self::elementsParent>("elementsParent");
  schema.Field<&Self::headerButton>("headerButton").Method<&Self::SwitchCategory>("SwitchCategory");
  schema.Method<&Self::SwitchPanel>("SwitchPanel").Method<&Self::HidePanel>("HidePanel");
}

void DesignerPanel::SwitchPanel() { object().active() ? HidePanel() : ShowPanel(); }

void DesignerPanel::ShowPanel() {
  Engine& engine = *Engine::Instance();
  engine.levelLayersPanel->HideWindow();
  engine.resourcesPanel->HidePanel();
  engine.brush->ClearBrush();
  engine.ClearSelection();
  object().Show();
  headerButton->Child(0).Show();
}

void DesignerPanel::HidePanel() {
  object().Hide();
  headerButton->Child(0).Hide();
}

void DesignerPanel::SwitchCategory(std::string_view name) {
  Object& viewport = elementsParent->At("Viewport");
  Rect& shelf = viewport.At<Rect>(name);
  Engine::DisableAllChildsInParent(viewport);
  shelf.object().Show();
  elementsParent->SetContent(shelf);

  const std::string buttonName = fmt::format("Button{}", name);
  for (Object& button : categoryContent->children()) button.Child(0).SetActive(button.name == buttonName);
}

void DesignerPanel::OnFrame() {
  if (!Engine::Instance()->HotkeysListen()) return;
  for (const auto& [key, category] : kCategoryKeys) {
    if (Input::Pressed(key)) SwitchCategory(category);
  }
}

}  // namespace vt
