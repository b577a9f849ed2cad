#pragma once

#include <vector>

#include "runtime/ui/pointer_handler.h"

namespace vt {

/// Turns the doings of the mouse, or of one finger, into events for the handlers it meets.
class PointerTrack {
public:
  explicit PointerTrack(int pointer) : _pointer(pointer) {}

  Vec2 position() const { return _position; }
  /// The topmost object under it when it last looked.
  Object* over() const { return _over.get(); }
  bool OnInterface() const { return !_hovered.empty(); }
  /// Whether what it was over has been hidden or destroyed since.
  bool LostItsObject() const;

  /// Notes where it is and what lies there; raises exits, entries and drags.
  void MoveTo(Vec2 position, Object* over);
  void Press();
  void Release();
  void Turn(float notches);

private:
  PointerEvent MakeEvent() const;
  void Hover(Object* over);
  void Drag();
  void SendUp();

  int _pointer;
  Vec2 _position{-1};
  Ref<Object> _over;
  std::vector<Ref<Object>> _hovered;  ///< `_over` and its ancestors, as they were when it was entered.

  bool _down = false;
  bool _dragging = false;
  Vec2 _pressPosition{0};
  Vec2 _dragPosition{0};
  Ref<Object> _pressed;     ///< What lay under the press.
  Ref<Object> _pressTaker;  ///< That or the ancestor whose handler took the press.
  Ref<Object> _dragTaker;
};

}  // namespace vt
