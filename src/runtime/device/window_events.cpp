/*
 * Drains SDL's event queue and feeds keys, text, mouse, touch and gamepad buttons into `Input`,
 * while a wish to quit goes to `Device`. Key codes and pad buttons are first mapped to `Key`, and
 * positions are turned into pixels from the bottom left. The finger table lasts from one poll to
 * the next, so that a finger keeps its number while it is down.
 */
#include "runtime/device/window_events.h"

#include <SDL.h>

#include <algorithm>

#include "runtime/device/device.h"
#include "runtime/input/input.h"

namespace vt {
namespace {

// Works only while the enumerators of a run, such as the letters, follow one another without a
// gap.
Key After(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

// Scancodes name the place of a key and not its letter, so WASD stays in the same spot on any
// keyboard layout. SDL puts 0 after 9, which is why it is missing from the run of digits. Left and
// right modifiers become one key.
Key KeyAt(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return After(Key::A, code - SDL_SCANCODE_A);
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return After(Key::Digit1, code - SDL_SCANCODE_1);
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return After(Key::F1, code - SDL_SCANCODE_F1);
  switch (code) {
    case SDL_SCANCODE_0: return Key::Digit0;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_INSERT: return Key::Insert;
    case SDL_SCANCODE_HOME: return Key::Home;
    case SDL_SCANCODE_END: return Key::End;
    case SDL_SCANCODE_PAGEUP: return Key::PageUp;
    case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_MINUS: return Key::Minus;
    case SDL_SCANCODE_EQUALS: return Key::Equals;
    case SDL_SCANCODE_LEFTBRACKET: return Key::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET: return Key::RightBracket;
    case SDL_SCANCODE_COMMA: return Key::Comma;
    case SDL_SCANCODE_PERIOD: return Key::Period;
    case SDL_SCANCODE_SLASH: return Key::Slash;
    case SDL_SCANCODE_GRAVE: return Key::Backquote;
    case SDL_SCANCODE_KP_PLUS: return Key::KeypadPlus;
    case SDL_SCANCODE_KP_MINUS: return Key::KeypadMinus;
    case SDL_SCANCODE_KP_MULTIPLY: return Key::KeypadMultiply;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return Key::Shift;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return Key::Ctrl;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT: return Key::Alt;
    default: return Key::None;
  }
}

Key PadKey(int button) {
  // Buttons 0 to 9 fit; 10 and above become `None`, which `SetKey` ignores. `Pad9` is also the
  // last key that `Input` has room for.
  return After(Key::Pad0, button) <= Key::Pad9 ? After(Key::Pad0, button) : Key::None;
}

void SetMouseButton(int button, bool down) {
  if (button == SDL_BUTTON_LEFT) Input::Get().SetButton(MouseButton::Left, down);
  if (button == SDL_BUTTON_RIGHT) Input::Get().SetButton(MouseButton::Right, down);
  if (button == SDL_BUTTON_MIDDLE) Input::Get().SetButton(MouseButton::Middle, down);
}

}  // namespace

// Looks for the finger itself, then for the first free place, then adds one. With fingers 7 and 9
// down as 0 and 1, lifting 7 frees 0; a new finger 12 takes 0 while 9 stays 1. Places are emptied
// but not erased, since that would renumber the fingers behind them.
int WindowEvents::FingerNumber(int64_t id) {
  auto place = std::ranges::find(_fingers, id);
  if (place == _fingers.end()) place = std::ranges::find(_fingers, std::optional<int64_t>{});
  if (place == _fingers.end()) place = _fingers.emplace(_fingers.end());
  *place = id;
  return static_cast<int>(place - _fingers.begin());
}

bool WindowEvents::Poll(Vec2 points, Vec2 pixels) {
  using enum PointerInput::Kind;
  Input& input = Input::Get();
  // SDL counts y downwards and `Input` upwards. With 1280x720 points on 2560x1440 pixels, the
  // mouse at (320, 180) is the fraction (0.25, 0.25) and lands on (640, 1080).
  const auto toPixels = [&](Vec2 fraction) { return Vec2(fraction.x, 1 - fraction.y) * pixels; };
  const auto touch = [&](PointerInput::Kind kind, const SDL_TouchFingerEvent& finger) {
    const int number = FingerNumber(finger.fingerId);
    input.Touch({kind, number, toPixels({finger.x, finger.y})});
    // Freed only after the release has been passed on under the same number.
    if (kind == Up) _fingers[number].reset();
  };

  bool came = false;
  // Set in the loop's step, so events that the switch ignores count as well.
  for (SDL_Event event; SDL_PollEvent(&event); came = true) {
    switch (event.type) {
      case SDL_QUIT: Device::Quit(); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: input.SetKey(KeyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN); break;
      case SDL_TEXTINPUT: input.Type(event.text.text); break;
      case SDL_MOUSEMOTION: input.MoveMouse(toPixels(Vec2(event.motion.x, event.motion.y) / points)); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // The position goes first, because `SetButton` records the click where the mouse was last
        // seen.
        input.MoveMouse(toPixels(Vec2(event.button.x, event.button.y) / points));
        SetMouseButton(event.button.button, event.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_MOUSEWHEEL: input.TurnWheel(event.wheel.preciseY); break;
      case SDL_FINGERDOWN: touch(Down, event.tfinger); break;
      case SDL_FINGERMOTION: touch(Move, event.tfinger); break;
      case SDL_FINGERUP: touch(Up, event.tfinger); break;
      // SDL sends button events only for controllers that have been opened.
      case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        input.SetKey(PadKey(event.cbutton.button), event.cbutton.state == SDL_PRESSED);
        break;
      default: break;
    }
  }
  return came;
}

}  // namespace vt
