#pragma once

#include <functional>
#include <vector>

#include "runtime/scene/codec.h"

namespace vt {

/// A list of things to call: bindings written in content, then listeners added by code.
///
///     onClick="PauseMenu.Close; AudioEngine.PlayUI(Click2); ../Hint:Object.Hide"
///
/// A binding without a path goes to the nearest component of that class at or above the object, or else to
/// the first in the world. One without arguments is passed the event's own value.
class Event {
public:
  static Event Parse(std::string_view text, Object* origin);
  void Relink(const Relinker& relinker);

  void Invoke(const Value& value = {}) const;

  /// The listener takes nothing, or the event's value as the type it likes.
  template <class Listener>
  void Add(Listener listener) {
    AddFunction(std::function(std::move(listener)));
  }
  /// Removes the listeners; the bindings stay.
  void RemoveListeners() { _listeners.clear(); }

  /// Throws when a binding would find no receiver.
  void CheckBindings() const;

private:
  struct Binding {
    void* FindReceiver() const;

    Ref<Object> from;
    const Type* type;
    const Method* method;
    std::vector<Value> arguments;
  };

  static Binding ParseBinding(std::string_view text, Object* origin);

  template <class Result, class... Parameter>
  void AddFunction(std::function<Result(Parameter...)> listener) {
    _listeners.push_back([listener]([[maybe_unused]] const Value& value) {
      listener(codec::FromValue<std::remove_cvref_t<Parameter>>(value)...);
    });
  }

  std::vector<Binding> _bindings;
  std::vector<std::function<void(const Value&)>> _listeners;
};

}  // namespace vt
