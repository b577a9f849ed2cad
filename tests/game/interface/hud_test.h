#pragma once

#include "game/interface/hud/game_ui.h"
#include "game/world/player/player.h"
#include "runtime/device/screen.h"
#include "runtime/input/input.h"
#include "runtime/ui/image.h"
#include "runtime/ui/place.h"
#include "runtime/ui/text.h"
#include "support/game_test.h"

namespace vt {

/// A floor on a screen where a unit of the display is a pixel, with keys and fingers to work it.
class HudTest : public GameTest {
protected:
  HudTest() { Screen::Get().size = {1920, 1080}; }

  static GameUI& Hud() { return *GameUI::Instance(); }
  static Player& Hero() { return *Player::Instance(); }
  static Vec2 CenterOf(const Object& object) { return Place::Of(object).ScreenCenter(); }

  void Press(Key key) {
    for (const bool down : {true, false}) {
      Input::Get().SetKey(key, down);
      Step();
    }
  }
  void Touch(PointerInput::Kind kind, Vec2 pixel, int finger = 0) {
    Input::Get().Touch({kind, finger, pixel});
    Step();
  }
  void Drag(Vec2 from, Vec2 to) {
    Touch(PointerInput::Kind::Down, from);
    Touch(PointerInput::Kind::Move, to);
    Touch(PointerInput::Kind::Up, to);
  }
  void Tap(const Object& object) { Drag(CenterOf(object), CenterOf(object)); }
};

}  // namespace vt
