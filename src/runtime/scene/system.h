#pragma once

#include <memory>

namespace vt {

/// The points of a frame at which systems work, in order.
enum class Phase {
  Pointer,      ///< Before anything else.
  PhysicsStep,  ///< Once for each step, after the components' `OnPhysicsStep`.
  Navigation,   ///< After `OnFrame` and the routines.
  Animation,
  Effects,  ///< After `OnLateFrame`.
  Layout,   ///< After the frame's destructions.
  Audio,
};

/// A service of the world. It is made at first use and outlives every object.
class System {
public:
  virtual ~System() = default;
  virtual void Run(Phase /*phase*/) {}

protected:
  /// Hands the system to the world.
  static void Install(std::unique_ptr<System> system);
};

template <class T>
class SystemOf : public System {
public:
  static T& Get() {
    if (!_current) {
      auto system = std::make_unique<T>();
      _current = system.get();
      Install(std::move(system));
    }
    return *_current;
  }

  ~SystemOf() override { _current = nullptr; }

private:
  static inline T* _current = nullptr;
};

}  // namespace vt
