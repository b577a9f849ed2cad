#pragma once

#include "game/world/arena/buildings/battle_arena_building.h"
#include "runtime/scene/routine.h"

namespace vt {

class Buff;

/// A coil that slowly charges, and then stuns the enemies nearest to it.
class TeslaCoilAI : public BattleArenaBuildingAI {
public:
  static void Describe(Schema<TeslaCoilAI>& schema);

  void EventAfterStartWork() override;
  void EventAfterEndWork() override;
  void Think() override;
  /// The discharge, which the attack clip calls for.
  void BeginMainAttack() override;

  float attackCooldown = 10;
  Ref<Buff> stunBuff;
  Ref<Object> head;  ///< Sinks at a discharge and rises as the coil charges.
  Ref<Object> attackFx;
  Ref<Object> arcFx;  ///< A template one metre long, stretched from `attackFx` to each victim.
  Ref<Slider> cooldownSlider;

private:
  Routine WindUp();
  void ShowArcTo(const Object& victim) const;

  float _attackCooldown = 10;
};

}  // namespace vt
