/*
 * Gathers the events of a frame into held, pressed and released switches, modifier masks, mouse
 * movement, text and a list of pointer events. The game reads them during the frame; the audio
 * phase then clears all but what is held and where the mouse is.
 */
#include "runtime/input/input.h"

#include "runtime/core/error.h"

namespace vt {

Vec2 Input::MoveAxes() {
  // A tap that came and went between two frames still makes one step.
  const auto down = [](Key key) { return Held(key) || Pressed(key); };
  // Opposite directions held together cancel out: 1 - 1 is 0.
  const auto either = [&](Key letter, Key arrow) { return down(letter) || down(arrow) ? 1.0f : 0.0f; };
  return {either(Key::D, Key::Right) - either(Key::A, Key::Left),
          either(Key::W, Key::Up) - either(Key::S, Key::Down)};
}

Input::Modifiers Input::Bit(Key modifier) {
  switch (modifier) {
    case Key::Shift: return 1;
    case Key::Ctrl: return 2;
    case Key::Alt: return 4;
    default: Fail("{} is no modifier", Index(modifier));
  }
}

Input::Modifiers Input::HeldModifiers() const {
  Modifiers held = 0;
  for (const Key modifier : {Key::Shift, Key::Ctrl, Key::Alt}) {
    if (_keys.held[Index(modifier)]) held |= Bit(modifier);
  }
  return held;
}

void Input::SetKey(Key key, bool down) {
  // Releases pass even while muted, so that a key held before does not stay held.
  if (key == Key::None || (keysMuted && down)) return;
  const size_t index = Index(key);
  // A repeat finds the key already down, so it counts below but not as a press.
  if (_keys.Set(index, down) && down) _pressedWith[index] |= HeldModifiers();
  if (down) {
    _repeated[index] = true;
    _repeatedWith[index] |= HeldModifiers();
  }
}

void Input::SetButton(MouseButton button, bool down) {
  const bool changed = _buttons.Set(Index(button), down);
  if (changed && down) _clickedWith[Index(button)] |= HeldModifiers();
  if (changed && button == MouseButton::Left) {
    _pointers.push_back(
        {down ? PointerInput::Kind::Down : PointerInput::Kind::Up, PointerInput::kMouse, _mouse});
  }
}

void Input::MoveMouse(Vec2 position) {
  // At -1 no position is known yet, and the first one must not count as a jump.
  if (_mouse != Vec2(-1)) _mouseDelta += position - _mouse;
  _mouse = position;
  _pointers.push_back({PointerInput::Kind::Move, PointerInput::kMouse, position});
}

void Input::Run(Phase phase) {
  if (phase != Phase::Audio) return;
  // Only `held` is carried over; the presses and releases start empty.
  _keys = {_keys.held};
  _buttons = {_buttons.held};
  _repeated.reset();
  _pressedWith = _repeatedWith = {};
  _clickedWith = {};
  _mouseDelta = Vec2(0);
  _wheel = 0;
  _text.clear();
  _pointers.clear();
}

}  // namespace vt
