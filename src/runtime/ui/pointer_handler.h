#pragma once

#include "runtime/core/math.h"
#include "runtime/scene/object.h"

namespace vt {

/// What the mouse or one finger just did. Positions are pixels from the bottom left of the screen.
struct PointerEvent {
  int pointer = 0;  ///< Tells the mouse and each finger apart.
  Vec2 position{0};
  Vec2 pressPosition{0};
  Vec2 delta{0};            ///< The movement since the last drag event, or since the press.
  float wheel = 0;          ///< Notches; positive is away from the player.
  bool dragBegins = false;  ///< Marks the first event of a drag.
  bool passedOn = false;

  /// Leaves the event to the handlers further up the tree.
  void PassOn() { passedOn = true; }
};

/// A second base for components that answer the pointer; it makes their object's rectangle catch it.
/// An event starts at the object under the pointer and climbs the tree until a handler overrides it.
class PointerHandler {
public:
  virtual void OnPointerDown(PointerEvent& event) { event.PassOn(); }
  /// Reaches the handler that was pressed wherever the release happens, even when it has been hidden since.
  virtual void OnPointerUp(PointerEvent& event) { event.PassOn(); }
  /// A press and a release on this object, unless something around it (a scroll view) took them as a drag.
  virtual void OnPointerClick(PointerEvent& event) { event.PassOn(); }
  virtual void OnDrag(PointerEvent& event) { event.PassOn(); }
  virtual void OnWheel(PointerEvent& event) { event.PassOn(); }

  /// Follows the release, for the handler that took the drag.
  virtual void OnDragEnd(PointerEvent& /*event*/) {}
  /// The pointer came over, or left, this object with all its descendants. These two do not climb.
  virtual void OnPointerEnter(PointerEvent& /*event*/) {}
  virtual void OnPointerExit(PointerEvent& /*event*/) {}

  /// False makes the pointer take no notice of this handler.
  virtual bool TakesPointer() const { return true; }
  /// Whether a press taken here turns into a drag at the least movement, as a joystick needs.
  virtual bool DragsAtOnce() const { return false; }

protected:
  ~PointerHandler() = default;
};

}  // namespace vt
