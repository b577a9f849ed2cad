#pragma once

#include "runtime/core/log.h"
#include "runtime/scene/component.h"

namespace vt {

/// A singleton that its callers take for granted: asking for it in a scene that has none is logged as an
/// error.
template <class T, class Base = Component>
class RequiredSingleton : public Singleton<T, Base> {
public:
  static Ref<T> Instance() {
    const Ref<T> instance = Singleton<T, Base>::Instance();
    if (!instance) Log::Error("[{}] error!", ClassName<T>());
    return instance;
  }
};

}  // namespace vt
