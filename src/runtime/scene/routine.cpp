/*
 * Ties a coroutine to its owner component and to the frame clock. Creation registers it with the
 * scheduler, each await records what to wait for, and ResumeIfDue continues it when that has come.
 */
#include "runtime/scene/routine.h"

#include "runtime/scene/object.h"
#include "runtime/scene/scheduler.h"
#include "runtime/scene/time.h"

namespace vt {

Routine::Routine(Promise& promise) : _promise(promise) {}

bool Routine::running() const { return _promise && !_promise->Ended(); }

void Routine::Stop() {
  if (_promise) _promise->_ended = true;
}

Routine Routine::Promise::get_return_object() {
  // Ended compares this count later, so a deactivation ends the routine even if the object is
  // active again by then.
  _deactivations = _owner->object()._deactivations;
  _waitFrame = Time::Frame();
  Scheduler::Get().Add(*this);
  return Routine(*this);
}

void Routine::Promise::unhandled_exception() {
  _ended = true;
  // The exception is still being handled here, so a bare throw passes it on inside Guard.
  _owner->Guard([] { throw; });
}

std::suspend_always Routine::Promise::await_transform(Wait wait) {
  _waitFrame = Time::Frame();
  _realTime = wait.realTime;
  _due = (_realTime ? Time::RealNow() : Time::Now()) + wait.seconds;
  _ended = _ended || !_owner->object().activeInScene();
  return {};
}

std::suspend_always Routine::Promise::await_transform(Routine& other) {
  _awaited = other;
  // Zero seconds are due at once, so after this frame only the awaited routine holds this one
  // back.
  return await_transform(NextFrame());
}

bool Routine::Promise::Ended() const {
  return _ended || !_owner || _owner->object()._deactivations != _deactivations;
}

void Routine::Promise::ResumeIfDue() {
  if (Ended() || _waitFrame == Time::Frame() || _awaited.running()) return;
  if (Scheduler::HasCome(_due, _realTime ? Time::RealNow() : Time::Now())) {
    std::coroutine_handle<Promise>::from_promise(*this).resume();
  }
}

}  // namespace vt
