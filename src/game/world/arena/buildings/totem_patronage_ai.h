#pragma once

#include "game/world/arena/buildings/battle_arena_building.h"

namespace vt {

/// A totem that adds to the hero's defence while he stands near it.
class TotemPatronageAI : public BattleArenaBuildingAI {
public:
  static void Describe(Schema<TotemPatronageAI>& schema);

  void EventAfterEndWork() override { Release(); }
  void PlayerEnterDetectorTrigger(Player& player) override;
  void PlayerExitDetectorTrigger(Player& /*player*/) override { Release(); }

  Ref<Player> targetPlayer;
  float baseEffectValue = 20;
  Ref<Object> protectFx;  ///< Shown while he is protected.

private:
  void Release();

  float _givenDefence = 0;  ///< An upgrade bought meanwhile must not change what is taken back.
};

}  // namespace vt
