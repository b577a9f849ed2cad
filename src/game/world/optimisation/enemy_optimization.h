#pragma once

#include "game/world/optimisation/optimization_component.h"

namespace vt {

class Enemy;

/// Lets a calm enemy sleep: it stands still, and its first two children (figure and senses) are hidden.
class EnemyOptimization : public OptimizationComponent {
public:
  static void Describe(Schema<EnemyOptimization>& schema);

  Ref<Enemy> e;

private:
  bool Sleep() override;
  bool Wake() override;

  void SetAwake(bool awake);

  bool _couldWalk = true;
};

}  // namespace vt
