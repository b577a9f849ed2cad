/*
 * Plays a user at the editor: each action sets the state of the shared Input and then steps the
 * world so that the editor reacts. The larger actions are built from the smaller, so that choosing
 * from a dropdown is two clicks, and a click on an object is a pointer move and a click.
 */
#pragma once

#include "runtime/ui/dropdown.h"
#include "runtime/ui/input_field.h"
#include "runtime/ui/interface.h"
#include "runtime/ui/place.h"
#include "runtime/ui/text.h"
#include "support/editor_test.h"

namespace vt {

/// Works the editor's windows with the mouse and the keyboard.
class EditorInputTest : public EditorTest {
protected:
  static std::vector<std::string> ChildNames(const Object& parent) {
    std::vector<std::string> names;
    for (const Object& child : parent.children()) names.push_back(child.name);
    return names;
  }

  // The keys change without a step of their own, so they are first felt in the steps that the
  // action takes.
  void Holding(std::initializer_list<Key> keys, FunctionRef<void()> action) {
    for (const Key key : keys) Input::Get().SetKey(key, true);
    action();
    for (const Key key : keys) Input::Get().SetKey(key, false);
  }

  void PointAt(Vec2 pixel) {
    Input::Get().MoveMouse(pixel);
    Step();
  }

  void PointAt(const Object& target) {
    const std::optional<Vec2> pixel = Interface::ReachablePoint(target);
    if (!pixel) Fail("{} is hidden or covered", target.FullPath());
    PointAt(*pixel);
  }

  void Click() {
    // Down and up get a frame each, as both in one frame would leave only the release to be seen.
    for (const bool down : {true, false}) {
      Input::Get().SetButton(MouseButton::Left, down);
      Step();
    }
  }

  void Click(const Object& target) {
    PointAt(target);
    Click();
  }

  /// At a fraction of the object's rectangle.
  void Click(const Object& target, Vec2 fraction) {
    // Qualified, because the inherited method Place hides the type of that name.
    const vt::Place place = vt::Place::Of(target);
    PointAt(place.ToScreen(place.area.At(fraction)));
    Click();
  }

  void Wheel(const Object& target, float notches) {
    PointAt(target);
    Input::Get().TurnWheel(notches);
    Step();
  }

  void Type(const Object& field, std::string_view text) {
    // Text goes to Input and names no field, so the click has to pick the field first.
    Click(field);
    Input::Get().Type(text);
    Step();
  }

  void Enter(const Object& field, std::string_view text) {
    Type(field, text);
    Press(Key::Enter);
  }

  void Choose(const Object& dropdown, std::string_view option) {
    Click(dropdown);
    Click(dropdown.At("Popup//Content").At(option));
  }
};

}  // namespace vt
