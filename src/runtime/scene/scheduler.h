#pragma once

#include <memory>
#include <vector>

#include "runtime/scene/routine.h"
#include "runtime/scene/system.h"

namespace vt {

struct Method;

/// Keeps all that is still to be called: starts, ticks, delayed calls, routines and destructions.
class Scheduler : public SystemOf<Scheduler> {
public:
  /// Forgives the rounding of summed frame times, so that a wait of 0.5 s takes 30 frames and not 31.
  static bool HasCome(double due, double now) { return now >= due - 1e-5; }

  ~Scheduler() override;

  /// Takes in a component that has begun to run.
  void Enlist(Component& component);
  void CallLater(Component& component, const Method& method, float seconds);
  void Add(Routine::Promise& routine) { _routines.push_back(routine); }
  void DestroyLater(Object& object);
  void FreeLater(std::unique_ptr<Component> component) { _removed.push_back(std::move(component)); }

  /// Starts the running components that have not started yet.
  void StartPending();
  void RunPhysicsStep() { Tick(_physicsStep, Component::kPhysicsStep, &Component::OnPhysicsStep); }
  void RunFrame();
  void RunLateFrame() { Tick(_lateFrame, Component::kLateFrame, &Component::OnLateFrame); }
  /// Destroys and frees what the frame has doomed.
  void Sweep();

private:
  using Components = std::vector<Ref<Component>>;

  struct DelayedCall {
    Ref<Component> component;
    const Method* method;
    double due;
  };

  void Tick(Components& list, Component::Tick tick, void (Component::*callback)());
  void RunDelayedCalls();
  void FreeEndedRoutines();

  Components _starting, _frame, _lateFrame, _physicsStep;
  std::vector<DelayedCall> _delayedCalls;
  std::vector<Ref<Routine::Promise>> _routines;
  std::vector<Ref<Object>> _doomed;
  std::vector<std::unique_ptr<Component>> _removed;
};

}  // namespace vt
