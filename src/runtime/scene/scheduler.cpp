/*
 * Runs what components have asked for and frees what has been given up. A component enters the
 * starting list first and joins its tick lists just before OnStart. Components and objects are
 * held by links, so one that has died reads as empty and is passed over. Sweep destroys doomed
 * objects, then frees removed components and ended routines.
 */
#include "runtime/scene/scheduler.h"

#include <algorithm>

#include "runtime/scene/object.h"
#include "runtime/scene/time.h"
#include "runtime/scene/type.h"

// Callbacks add to these lists while they are walked, hence the indices.
namespace vt {

Scheduler::~Scheduler() {
  // A finished coroutine stays suspended at its end, so its frame must be destroyed by hand.
  for (const auto routine : _routines) routine->Free();
}

void Scheduler::Enlist(Component& component) {
  if (!component._started) {
    _starting.push_back(component);
    return;
  }
  // Only ticks not listed yet: wanted 3 with listed 1 leaves 2. This keeps a component from being
  // called twice in one tick.
  const int missing = component._wantedTicks & ~component._listedTicks;
  if (missing & Component::kFrame) _frame.push_back(component);
  if (missing & Component::kLateFrame) _lateFrame.push_back(component);
  if (missing & Component::kPhysicsStep) _physicsStep.push_back(component);
  component._listedTicks |= missing;
}

void Scheduler::CallLater(Component& component, const Method& method, float seconds) {
  const double due = Time::Now() + seconds;
  // Keeps the list sorted by due time, which RunDelayedCalls relies on; calls due at the same
  // moment stay in the order they were made.
  const auto place = std::ranges::upper_bound(_delayedCalls, due, {}, &DelayedCall::due);
  _delayedCalls.insert(place, {component, &method, due});
}

void Scheduler::DestroyLater(Object& object) { _doomed.push_back(object); }

void Scheduler::StartPending() {
  while (!_starting.empty()) {
    for (const Ref<Component> component : std::exchange(_starting, {})) {
      // A component that is not running drops out without being marked as started, so it can be
      // enlisted again. A duplicate entry finds the mark already set.
      if (!component || !component->_running || std::exchange(component->_started, true)) continue;
      Enlist(*component);
      component->Guard([&] { component->OnStart(); });
    }
  }
}

void Scheduler::Tick(Components& list, Component::Tick tick, void (Component::*callback)()) {
  StartPending();
  // The count is fixed first, so what a callback adds waits for the next tick of this list.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].get();
    if (component && component->_running) component->Guard([&] { (component->*callback)(); });
  }
  std::erase_if(list, [tick](Ref<Component> component) {
    if (!component) return true;
    const bool leaves = !component->_running || !(component->_wantedTicks & tick);
    // Clearing the bit lets Enlist list the component again later.
    if (leaves) component->_listedTicks &= ~tick;
    return leaves;
  });
}

void Scheduler::RunFrame() {
  Tick(_frame, Component::kFrame, &Component::OnFrame);
  RunDelayedCalls();
  // The size is read anew each time; a routine added on the way is visited but not resumed, as its
  // wait began in this frame.
  for (size_t i = 0; i < _routines.size(); ++i) _routines[i]->ResumeIfDue();
}

void Scheduler::RunDelayedCalls() {
  const auto notDue = [](const DelayedCall& call) { return !HasCome(call.due, Time::Now()); };
  // Due calls are copied out and erased before any runs, because a method may itself add calls.
  // Those wait for the next run, even with no delay.
  const std::vector due(_delayedCalls.begin(), std::ranges::find_if(_delayedCalls, notDue));
  _delayedCalls.erase(_delayedCalls.begin(), _delayedCalls.begin() + std::ssize(due));
  for (const DelayedCall& call : due) {
    if (Component* component = call.component.get()) {
      component->Guard([&] { call.method->call(component, {}, &component->object()); });
    }
  }
}

void Scheduler::Sweep() {
  // Retiring or releasing may doom more objects, which form the next batch.
  while (!_doomed.empty()) {
    // All of a batch hear of their end while the others can still be reached.
    const auto doomed = std::exchange(_doomed, {});
    for (const Ref<Object> object : doomed) {
      if (object) object->Retire();
    }
    _removed.clear();
    for (const Ref<Object> object : doomed) {
      if (!object) continue;
      object->Retire();  // Whatever was put under it meanwhile.
      object->Release();
    }
  }
  _removed.clear();
  // Comes last, so routines whose owners have just been destroyed count as ended too.
  FreeEndedRoutines();
}

void Scheduler::FreeEndedRoutines() {
  std::erase_if(_routines, [](Ref<Routine::Promise> routine) {
    // Read before Free, which destroys the promise along with the coroutine.
    const bool ended = routine->Ended();
    if (ended) routine->Free();
    return ended;
  });
}

}  // namespace vt
