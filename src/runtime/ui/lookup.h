#pragma once

#include "runtime/scene/object.h"

namespace vt {

/// The object's component of a class unless it is switched off. Whether the object is active does not matter.
template <class T>
const T* EnabledOn(const Object& object) {
  const T* component = object.As<T>();
  return component && component->enabled() ? component : nullptr;
}

/// Visits the object's components that are a `T`, which may be any interface, and not switched off.
template <class T, class Visit>
void ForEachEnabled(const Object& object, Visit visit) {
  for (const Component& component : object.components()) {
    if (const T* match = dynamic_cast<const T*>(&component); match && component.enabled()) visit(*match);
  }
}

}  // namespace vt
