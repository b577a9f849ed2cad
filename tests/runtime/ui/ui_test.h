#pragma once

#include "runtime/device/screen.h"
#include "runtime/input/input.h"
#include "runtime/ui/interface.h"
#include "runtime/ui/place.h"
#include "support/world_test.h"

namespace vt {

/// A screen of 1000 x 1000 on which a unit is a pixel, and a mouse to work it with.
class UiTest : public WorldTest {
protected:
  UiTest() { Screen::Get().size = {1000, 1000}; }

  Object& SpawnCanvas(std::string_view children, std::string_view attributes = "") {
    return Spawn(fmt::format(R"(<Object><Canvas reference="1000" {}/>{}</Object>)", attributes, children));
  }

  /// Left, bottom, right and top, in whole pixels.
  static std::string Bounds(const Object& object) {
    const Area bounds = Place::Of(object).CanvasBounds();
    return fmt::format("{} {} {} {}", std::lround(bounds.min.x), std::lround(bounds.min.y),
                       std::lround(bounds.max.x), std::lround(bounds.max.y));
  }

  void MoveTo(Vec2 pixel) {
    Input::Get().MoveMouse(pixel);
    Step();
  }
  void PressAt(Vec2 pixel) {
    Input::Get().MoveMouse(pixel);
    Input::Get().SetButton(MouseButton::Left, true);
    Step();
  }
  void ReleaseAt(Vec2 pixel) {
    Input::Get().MoveMouse(pixel);
    Input::Get().SetButton(MouseButton::Left, false);
    Step();
  }
  void ClickAt(Vec2 pixel) {
    PressAt(pixel);
    ReleaseAt(pixel);
  }
};

}  // namespace vt
