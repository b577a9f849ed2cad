#pragma once

#include <string_view>

#include "runtime/core/function_ref.h"
#include "runtime/scene/ref.h"

namespace vt {

class Collider;
class Object;
struct Type;
template <class T>
class Schema;

/// A piece of behaviour or data on an object.
///
/// Its life: created (active or not), enabled, started, then each frame, late each frame and each physics
/// step for as long as it is running. Templates, and copies that have no parent yet, get no callbacks.
class Component : public Linkable {
public:
  static void Describe(Schema<Component>& schema);

  virtual ~Component() = default;

  Object& object() const { return *_object; }
  const Type& type() const { return *_type; }

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the scene.
  bool running() const { return _running; }

  /// Short for the same calls on the object.
  template <class T>
  Ref<T> Get() const;
  template <class T = Object>
  T& At(std::string_view path) const;

  /// Calls one of this component's described operations after some game time, active or not.
  void CallLater(std::string_view method, float seconds);

  /// Runs a callback of this component; an error in it is logged with the object's path and goes no further.
  void Guard(FunctionRef<void()> callback) const;

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
  /// Its fields have just been read from content; nothing around it has been created yet.
  virtual void OnRead() {}
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// The running component's world transform has changed. Only take note here: it is told again
  /// once the transform has been read.
  virtual void OnMoved() {}

private:
  friend Object;
  friend class ObjectReader;
  friend class Scheduler;

  enum Tick : uint8_t { kFrame = 1, kLateFrame = 2, kPhysicsStep = 4 };

  /// Before anything of the same scene or copy is created.
  virtual void OnJoin() {}
  // A component that does not override a tick drops out of it at the first call.
  virtual void OnFrame() { _wantedTicks &= ~kFrame; }
  virtual void OnLateFrame() { _wantedTicks &= ~kLateFrame; }
  virtual void OnPhysicsStep() { _wantedTicks &= ~kPhysicsStep; }

  void Create();
  /// Calls `OnEnable` or `OnDisable` when the component should be running and is not, or the reverse.
  void Refresh();
  void Retire();

  Object* _object = nullptr;
  const Type* _type = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _running = false;
  bool _started = false;
  bool _retired = false;
  uint8_t _wantedTicks = kFrame | kLateFrame | kPhysicsStep;
  uint8_t _listedTicks = 0;
};

/// The component of which a scene has one. The newest is the instance, from before anything beside it is
/// created.
template <class T, class Base = Component>
class Singleton : public Base {
public:
  /// Empty when there is none.
  static Ref<T> Instance() { return _instance; }

private:
  void OnJoin() final { _instance = static_cast<T*>(this); }

  static inline Ref<T> _instance;
};

}  // namespace vt
