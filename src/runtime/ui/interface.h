#pragma once

#include <optional>

#include "runtime/ui/control.h"

namespace vt {

/// What the game asks of the interface as a whole.
namespace Interface {

/// Whether the mouse or a finger is over something of the interface that stops the pointer.
bool PointerIsOver();
/// The topmost object that stops the pointer at a pixel, or none.
Object* ObjectAt(Vec2 pixel);
/// A pixel at which a press reaches the object; none when it is hidden, off the screen or covered.
std::optional<Vec2> ReachablePoint(const Object& object);

/// The control that has the keyboard, or none. A press elsewhere, or hiding it, takes the keyboard away.
Control* Focused();
void Focus(Control* control);

}  // namespace Interface
}  // namespace vt
