#pragma once

#include "runtime/scene/object.h"

namespace vt {

/// The door or laser door of that ident in the floor of a placed object; empty when there is none.
template <class T>
Ref<T> FindBarrier(const Object& placed, std::string_view ident) {
  for (const Object& candidate : placed.At("../../ENVIRONMENT").children()) {
    if (const Ref<T> barrier = candidate.Get<T>(); barrier && barrier->ident == ident) return barrier;
  }
  return {};
}

}  // namespace vt
