#pragma once

#include <coroutine>
#include <string_view>
#include <type_traits>

#include "runtime/scene/component.h"

namespace vt {

/// What a routine can wait for. No wait ends in the frame in which it began.
struct Wait {
  float seconds;
  bool realTime;
};

inline Wait Seconds(float seconds) { return {seconds, false}; }
inline Wait RealSeconds(float seconds) { return {seconds, true}; }
inline Wait NextFrame() { return {0, true}; }

/// The result of a component's operation that waits. Calling one runs it up to its first wait.
///
/// It ends when its object is deactivated or destroyed, and outlives its component being disabled.
/// The handle need only be kept to stop it or to wait for it: `Routine fade = Fade(); co_await fade;`.
class Routine {
public:
  class Promise;

  Routine() = default;

  bool running() const;
  void Stop();

private:
  explicit Routine(Promise& promise);

  Ref<Promise> _promise;
};

/// The state of a routine, owned by the scheduler.
class Routine::Promise : public Linkable {
public:
  template <class Owner, class... Parameters>
  explicit Promise(Owner&& owner, Parameters&&...) : _owner(owner) {}

  Routine get_return_object();
  std::suspend_never initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() { _ended = true; }
  void unhandled_exception();

  // Only plain waits and named handles can be awaited: the compiler mishandles temporaries that own memory.
  std::suspend_always await_transform(Wait wait);
  std::suspend_always await_transform(Routine& other);

  bool Ended() const;
  void ResumeIfDue();
  void Free() { std::coroutine_handle<Promise>::from_promise(*this).destroy(); }

private:
  friend Routine;

  Ref<Component> _owner;
  uint32_t _deactivations = 0;
  bool _ended = false;

  int64_t _waitFrame = 0;
  double _due = 0;
  bool _realTime = false;
  Routine _awaited;
};

}  // namespace vt

template <class Owner, class... Parameters>
struct std::coroutine_traits<vt::Routine, Owner, Parameters...> {
  static_assert(std::is_base_of_v<vt::Component, std::remove_cvref_t<Owner>>,
                "A routine is an operation of a component; a lambda's captures would dangle.");
  static_assert(((!std::is_reference_v<Parameters> && !std::is_pointer_v<Parameters> &&
                  !std::is_same_v<Parameters, std::string_view>)&&...),
                "A routine takes its parameters by value; anything borrowed would dangle.");

  using promise_type = vt::Routine::Promise;
};
