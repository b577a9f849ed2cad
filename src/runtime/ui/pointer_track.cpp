#include "runtime/ui/pointer_track.h"

#include <algorithm>
#include <utility>

#include "runtime/ui/lookup.h"

namespace vt {
namespace {

/// How many pixels a press may wander and still be a click.
constexpr float kDragThreshold = 8;

using Operation = void (PointerHandler::*)(PointerEvent&);

/// Calls every handler of one object and tells whether any took the event.
bool Send(Object* object, Operation operation, PointerEvent event) {
  if (!object) return false;
  // What ends a press or a hover must arrive even if the handler was switched off in the meantime.
  const bool closes = operation == &PointerHandler::OnPointerUp ||
                      operation == &PointerHandler::OnPointerExit || operation == &PointerHandler::OnDragEnd;
  bool taken = false;
  for (Component& component : object->components()) {
    auto* handler = dynamic_cast<PointerHandler*>(&component);
    if (!handler || !handler->TakesPointer() || !(closes || component.enabled())) continue;
    event.passedOn = false;
    component.Guard([&] { (handler->*operation)(event); });
    taken |= !event.passedOn;
  }
  return taken;
}

/// Offers an event to an object and then its ancestors; returns the one that took it.
Object* Climb(Object* object, Operation operation, const PointerEvent& event) {
  while (object && !Send(object, operation, event)) object = object->parent().get();
  return object;
}

bool DragsAtOnce(const Object* object) {
  bool atOnce = false;
  if (object)
    ForEachEnabled<PointerHandler>(*object,
                                   [&](const PointerHandler& handler) { atOnce |= handler.DragsAtOnce(); });
  return atOnce;
}

}  // namespace

PointerEvent PointerTrack::MakeEvent() const {
  return {.pointer = _pointer, .position = _position, .pressPosition = _pressPosition};
}

bool PointerTrack::LostItsObject() const { return !_hovered.empty() && !(_over && _over->activeInScene()); }

void PointerTrack::MoveTo(Vec2 position, Object* over) {
  _position = position;
  Hover(over);
  if (_down && _position != _dragPosition) Drag();
}

void PointerTrack::Hover(Object* over) {
  std::vector<Ref<Object>> chain;
  for (Object* object = over; object; object = object->parent().get()) chain.emplace_back(object);
  _over = over;
  const std::vector<Ref<Object>> before = std::exchange(_hovered, chain);
  for (const Ref<Object>& object : before) {
    if (std::ranges::count(chain, object) == 0)
      Send(object.get(), &PointerHandler::OnPointerExit, MakeEvent());
  }
  for (const Ref<Object>& object : chain) {
    if (std::ranges::count(before, object) == 0)
      Send(object.get(), &PointerHandler::OnPointerEnter, MakeEvent());
  }
}

void PointerTrack::Press() {
  _down = true;
  _dragging = false;
  _pressPosition = _dragPosition = _position;
  _pressed = _over;
  _dragTaker = nullptr;
  _pressTaker = Climb(_pressed.get(), &PointerHandler::OnPointerDown, MakeEvent());
}

void PointerTrack::Drag() {
  PointerEvent event = MakeEvent();
  event.delta = _position - _dragPosition;
  if (_dragging) {
    if (_dragTaker && _dragTaker->activeInScene()) Send(_dragTaker.get(), &PointerHandler::OnDrag, event);
  } else {
    if (glm::length(event.delta) < kDragThreshold && !DragsAtOnce(_pressTaker.get())) return;
    _dragging = event.dragBegins = true;
    if (_pressed && _pressed->activeInScene())
      _dragTaker = Climb(_pressed.get(), &PointerHandler::OnDrag, event);
    // A list that begins to scroll takes the press away from whatever was pressed in it.
    if (_dragTaker && _pressTaker && _dragTaker->IsWithin(*_pressTaker)) {
      _pressed = _pressTaker;
    } else if (_dragTaker) {
      SendUp();
    }
  }
  _dragPosition = _position;
}

void PointerTrack::SendUp() {
  Object* pressed = std::exchange(_pressed, nullptr).get();
  Object* taker = std::exchange(_pressTaker, nullptr).get();
  Climb(taker ? taker : pressed, &PointerHandler::OnPointerUp, MakeEvent());
}

void PointerTrack::Release() {
  _down = false;
  // The click starts at the innermost object that holds both the press and the release.
  Object* clicked = _over ? (_pressed ? _pressed : _pressTaker).get() : nullptr;
  while (clicked && !_over->IsWithin(*clicked))
    clicked = clicked == _pressTaker.get() ? nullptr : clicked->parent().get();

  SendUp();
  if (clicked && clicked->activeInScene()) Climb(clicked, &PointerHandler::OnPointerClick, MakeEvent());
  Send(std::exchange(_dragTaker, nullptr).get(), &PointerHandler::OnDragEnd, MakeEvent());
}

void PointerTrack::Turn(float notches) {
  PointerEvent event = MakeEvent();
  event.wheel = notches;
  Climb(_over.get(), &PointerHandler::OnWheel, event);
}

}  // namespace vt
