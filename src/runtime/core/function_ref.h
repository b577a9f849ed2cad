/*
 * Wraps a callable as a pointer to it and a function that knows its type, without allocating or
 * copying it.
 */
#pragma once

#include <type_traits>
#include <utility>

namespace vt {

template <class Signature>
class FunctionRef;

/// A borrowed callable, for parameters that are called before the function returns.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
  template <class Callable>
  requires std::is_invocable_r_v<Result, const Callable&, Args...> FunctionRef(const Callable& callable)
      : _callable(&callable), _call([](const void* target, Args... args) {
          // This lambda captures nothing, so it converts to a plain function pointer.
          return static_cast<Result>((*static_cast<const Callable*>(target))(std::forward<Args>(args)...));
        }) {}

  Result operator()(Args... args) const { return _call(_callable, std::forward<Args>(args)...); }

private:
  // Copies share this pointer, so the callable must outlive them all.
  const void* _callable;
  Result (*_call)(const void*, Args...);
};

}  // namespace vt
