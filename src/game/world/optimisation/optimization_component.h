#pragma once

#include "runtime/scene/component.h"

namespace vt {

/// Puts its object to sleep while the hero is far away. The object needs a collider, to be woken by.
class OptimizationComponent : public Component {
public:
  static void Describe(Schema<OptimizationComponent>& schema);

  /// Each does nothing when it has been done already.
  void ApplyOptimization();
  void RemoveOptimization();

  bool applyOnStart = true;
  bool alreadyOptimized = false;

protected:
  /// These return whether the object went along.
  virtual bool Sleep() = 0;
  virtual bool Wake() = 0;

private:
  void OnStart() override;
};

/// The large trigger round the hero: what enters it wakes, and what leaves it falls asleep.
class OptimizationDetector : public Component {
private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace vt
