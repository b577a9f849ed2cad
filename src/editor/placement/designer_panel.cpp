/*
 * Opens and closes the palette of templates and switches its categories. Opening it closes the
 * panels for layers and resources, disarms the brush and drops the selection; both ways adjust the
 * windows at the sides. A category's name links three things: its key, its shelf under "Viewport"
 * and its button, so the names must agree in all of them.
 */
#include "editor/placement/designer_panel.h"

#include "editor/frame/engine.h"
#include "editor/frame/resources_panel.h"
#include "editor/inspector/hierarchy_window.h"
#include "editor/inspector/inspector.h"
#include "editor/placement/editor_brush.h"
#include "editor/placement/editor_level_layers.h"
#include "runtime/input/input.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/rect.h"
#include "runtime/ui/scroll_view.h"

namespace vt {
namespace {

// Each name must match a child of "Viewport", and its button is "Button" followed by that name.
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
  // The rivals are put away before the palette is shown.
  engine.levelLayersPanel->HideWindow();
  engine.resourcesPanel->HidePanel();
  engine.brush->ClearBrush();
  engine.ClearSelection();
  object().Show();
  headerButton->Child(0).Show();
  MakeRoom(true);
}

void DesignerPanel::HidePanel() {
  object().Hide();
  headerButton->Child(0).Hide();
  MakeRoom(false);
}

/// The hierarchy and the inspector reach down to the status bar at the sides, where they would hide the ends
/// of the palette; while it is open, they end above it.
void DesignerPanel::MakeRoom(bool open) {
  const Rect& palette = *Get<Rect>();
  // With a margin of 30 and a height of 200, the side windows end at 230 while the palette is open
  // and at 30 once it closes.
  const float bottom = palette.margin.bottom + (open ? palette.size.y : 0);
  const Engine& engine = *Engine::Instance();
  engine.hierarchyWindow->Get<Rect>()->margin.bottom = bottom;
  engine.inspector->Get<Rect>()->margin.bottom = bottom;
}

void DesignerPanel::SwitchCategory(std::string_view name) {
  Object& viewport = elementsParent->At("Viewport");
  Rect& shelf = viewport.At<Rect>(name);
  // All shelves are hidden first, so only the chosen one shows, whichever was open before.
  Engine::DisableAllChildsInParent(viewport);
  shelf.object().Show();
  // The scroll view must be pointed at the new shelf, or it would go on scrolling the hidden one.
  elementsParent->SetContent(shelf);

  const std::string buttonName = fmt::format("Button{}", name);
  // Marks the matching button and unmarks the rest in one pass.
  for (Object& button : categoryContent->children()) button.Child(0).SetActive(button.name == buttonName);
}

void DesignerPanel::OnFrame() {
  // While hotkeys are off, typing a digit does not switch the category.
  if (!Engine::Instance()->HotkeysListen()) return;
  for (const auto& [key, category] : kCategoryKeys) {
    if (Input::Pressed(key)) SwitchCategory(category);
  }
}

}  // namespace vt
