#pragma once

#include "game/state/perks_bd.h"
#include "game/world/player/hero_test.h"
#include "game/world/player/perks/player_perk.h"
#include "game/world/player/player_movement_controller.h"

namespace vt {

/// The hero with monsters round him. He gains no level, so that no window pauses a fight.
class MonsterTest : public HeroTest {
protected:
  MonsterTest() { hero->expToLevel = 1000; }

  /// Brings one in and lets it start, but not yet look round.
  Enemy& Monster(std::string_view kind, Vec3 position) {
    Object& monster =
        Instantiate(Content::Get().Template(fmt::format("Enemy/{}", kind)), position, kNoRotation);
    Step(3);
    return *monster.Get<Enemy>();
  }

  void MoveHero(Vec3 position) { hero->playerMovementController->TeleportAt(position); }
  float HeroWounds() const { return hero->GetMaxHP() - hero->hp; }
  void GivePerk(std::string_view ident, int level) {
    hero->AddPerk(*PerksBD::Instance()->GetPerk(ident), level);
  }

  /// The seconds until something holds; the test fails when it never does.
  float TimeUntil(FunctionRef<bool()> holds, float limit = 20) {
    float time = 0;
    for (; !holds() && time < limit; time += kFrame) Step();
    EXPECT_TRUE(holds()) << "Not within " << limit << " s.";
    return time;
  }
};

}  // namespace vt
