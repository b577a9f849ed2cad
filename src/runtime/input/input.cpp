#include "runtime/input/input.h"

namespace vt {

Vec2 Input::MoveAxes() {
  const auto either = [](Key letter, Key arrow) { return Held(letter) || Held(arrow) ? 1.0f : 0.0f; };
  return {either(Key::D, Key::Right) - either(Key::A, Key::Left),
          either(Key::W, Key::Up) - either(Key::S, Key::Down)};
}

void Input::SetKey(Key key, bool down) {
  if (key == Key::None || (keysMuted && down)) return;
  _keys.Set(Index(key), down);
  if (down) _repeated[Index(key)] = true;
}

void Input::SetButton(MouseButton button, bool down) {
  if (_buttons.Set(Index(button), down) && button == MouseButton::Left) {
    _pointers.push_back(
        {down ? PointerInput::Kind::Down : PointerInput::Kind::Up, PointerInput::kMouse, _mouse});
  }
}

void Input::MoveMouse(Vec2 position) {
  if (_mouse != Vec2(-1)) _mouseDelta += position - _mouse;
  _mouse = position;
  _pointers.push_back({PointerInput::Kind::Move, PointerInput::kMouse, position});
}

void Input::Run(Phase phase) {
  if (phase != Phase::Audio) return;
  _keys = {_keys.held};
  _buttons = {_buttons.held};
  _repeated.reset();
  _mouseDelta = Vec2(0);
  _wheel = 0;
  _text.clear();
  _pointers.clear();
}

}  // namespace vt
