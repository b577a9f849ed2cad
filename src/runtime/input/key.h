#pragma once

namespace vt {

// clang-format off
/// Keys by their place on the keyboard, so that WASD is the same four keys in every layout, and gamepad buttons.
enum class Key {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Space, Enter, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
  Left, Right, Up, Down,
  Minus, Equals, LeftBracket, RightBracket, Comma, Period, Slash, Backquote,
  KeypadPlus, KeypadMinus, KeypadMultiply,
  Shift, Ctrl, Alt,
  Pad0, Pad1, Pad2, Pad3, Pad4, Pad5, Pad6, Pad7, Pad8, Pad9,
};
// clang-format on

enum class MouseButton { Left, Right, Middle };

}  // namespace vt
