#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "runtime/core/math.h"
#include "runtime/core/names.h"
#include "runtime/input/key.h"
#include "runtime/scene/system.h"

namespace vt {

/// A press, move or release of the mouse's left button or of one finger.
struct PointerInput {
  enum class Kind { Down, Move, Up };
  static constexpr int kMouse = -1;

  Kind kind;
  int pointer;  ///< `kMouse`, or a finger from 0 up.
  Vec2 position;
};

/// What the player did since the last frame. Positions are pixels from the bottom left of the screen.
class Input : public SystemOf<Input> {
public:
  static bool Held(Key key) { return Get()._keys.held[Index(key)]; }
  static bool Pressed(Key key) { return Get()._keys.pressed[Index(key)]; }
  static bool Released(Key key) { return Get()._keys.released[Index(key)]; }
  /// Pressed, or repeating while held, as text editing wants it.
  static bool Repeated(Key key) { return Get()._repeated[Index(key)]; }
  /// These count a chord with the modifier (Shift, Ctrl or Alt) as it stood when the key went down, so that
  /// Ctrl+S counts even when both keys were let go before the frame, and Ctrl let go before S does not.
  static bool Pressed(Key key, Key modifier) { return Get()._pressedWith[Index(key)] & Bit(modifier); }
  static bool Repeated(Key key, Key modifier) { return Get()._repeatedWith[Index(key)] & Bit(modifier); }
  static bool AnyPressed() { return Get()._keys.pressed.any() || Get()._buttons.pressed.any(); }
  /// WASD and the arrows: x to the right, y up, each -1, 0 or 1.
  static Vec2 MoveAxes();
  static const std::string& TypedText() { return Get()._text; }

  static bool Held(MouseButton button) { return Get()._buttons.held[Index(button)]; }
  static bool Pressed(MouseButton button) { return Get()._buttons.pressed[Index(button)]; }
  static bool Released(MouseButton button) { return Get()._buttons.released[Index(button)]; }
  static bool Pressed(MouseButton button, Key modifier) {
    return Get()._clickedWith[Index(button)] & Bit(modifier);
  }
  static Vec2 MousePosition() { return Get()._mouse; }
  static Vec2 MouseDelta() { return Get()._mouseDelta; }
  /// Notches, positive away from the player.
  static float Wheel() { return Get()._wheel; }
  /// In the order in which they happened.
  static std::span<const PointerInput> Pointers() { return Get()._pointers; }

  // The window and the driver feed these between frames.
  void SetKey(Key key, bool down);
  void SetButton(MouseButton button, bool down);
  void MoveMouse(Vec2 position);
  void TurnWheel(float notches) { _wheel += notches; }
  void Touch(PointerInput touch) { _pointers.push_back(touch); }
  void Type(std::string_view text) { _text += text; }

  bool keysMuted = false;  ///< While set, no key goes down.

  /// Forgets the frame's changes in the last phase.
  void Run(Phase phase) override;

private:
  template <size_t count>
  struct Switches {
    /// Returns whether that changed anything.
    bool Set(size_t index, bool down) {
      if (held[index] == down) return false;
      held[index] = down;
      (down ? pressed : released)[index] = true;
      return true;
    }

    std::bitset<count> held, pressed, released;
  };

  /// Shift, Ctrl and Alt, one bit each.
  using Modifiers = std::uint8_t;

  static size_t Index(auto enumerator) { return static_cast<size_t>(enumerator); }
  /// Throws for a key that is no modifier.
  static Modifiers Bit(Key modifier);
  Modifiers HeldModifiers() const;

  static constexpr size_t kKeyCount = static_cast<size_t>(Key::Pad9) + 1;
  static constexpr size_t kButtonCount = kEnumCount<MouseButton>;

  Switches<kKeyCount> _keys;
  std::bitset<kKeyCount> _repeated;
  /// The modifiers held at each press or repeat since the last frame, together.
  std::array<Modifiers, kKeyCount> _pressedWith{}, _repeatedWith{};
  Switches<kButtonCount> _buttons;
  std::array<Modifiers, kButtonCount> _clickedWith{};
  Vec2 _mouse{-1};
  Vec2 _mouseDelta{0};
  float _wheel = 0;
  std::string _text;
  std::vector<PointerInput> _pointers;
};

}  // namespace vt
