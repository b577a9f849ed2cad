/*
 * Drives a component's life with flags. Switching it and retiring it both lead to `Refresh`, which
 * creates it if need be and then compares whether it should run with whether it does. Callbacks go
 * through `Guard`, so a standard exception in one does not reach the caller.
 */
#include "runtime/scene/component.h"

#include "runtime/core/log.h"
#include "runtime/scene/scheduler.h"
#include "runtime/scene/schema.h"

namespace vt {

void Component::Describe(Schema<Component>& schema) {
  schema.Property<&Component::enabled, &Component::SetEnabled>("enabled");
  schema.Method<&Component::SetEnabled>("SetEnabled");
}

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Refresh();
}

void Component::CallLater(std::string_view method, float seconds) {
  const Method* found = _type->FindMethod(method);
  if (!found) Fail("{} has no operation \"{}\"", _type->name, method);
  Scheduler::Get().CallLater(*this, *found, seconds);
}

void Component::Guard(FunctionRef<void()> callback) const {
  try {
    callback();
  } catch (const std::exception& error) {
    Log::Error("{} ({}): {}", _object->FullPath(), _type->name, error.what());
  }
}

void Component::Create() {
  if (_retired || std::exchange(_created, true)) return;
  Guard([this] { OnCreate(); });
}

void Component::Refresh() {
  if (!_object || !_object->inScene()) return;
  Create();
  const bool shouldRun = _enabled && !_retired && _object->activeInScene();
  if (shouldRun == _running) return;

  // Set before the callbacks, so that one which switches the component again is compared with the
  // new state.
  _running = shouldRun;
  if (_running) {
    _object->worldMatrix();  // Reading it arms `OnMoved`.
    Scheduler::Get().Enlist(*this);
    Guard([this] { OnEnable(); });
  } else {
    Guard([this] { OnDisable(); });
  }
}

void Component::Retire() {
  // With `_retired` set first, `Refresh` can only stop the component, so `OnDisable` precedes
  // `OnDestroy`. One never created gets neither.
  if (std::exchange(_retired, true) || !_created) return;
  Refresh();
  Guard([this] { OnDestroy(); });
}

}  // namespace vt
