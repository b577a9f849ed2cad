/*
 * Gives the player tests a started floor, a hero with predictable damage, and short ways to place
 * targets, arm him and press keys. A typical test places a Dummy, calls Equip, lets time pass so
 * that he can aim, calls Hold, and reads the outcome with DamageTo.
 */
#pragma once

#include "game/interface/hud/game_ui.h"
#include "game/world/enemy/enemy.h"
#include "game/world/player/player.h"
#include "game/world/player/player_attack_controller.h"
#include "game/world/player/weapons/weapon.h"
#include "runtime/input/input.h"
#include "support/game_test.h"

namespace vt {

/// The hero alone at the origin of a bare floor, with luck switched off.
class HeroTest : public GameTest {
protected:
  static constexpr float kDummyHealth = 1000;

  HeroTest() {
    // The floor must be started before Player::Instance() is read for the hero.
    StartFloor();
    hero = Player::Instance();
    hands = hero->playerAttackController;
    hero->criticalChance = -1;
    hero->evasion = -1;
  }

  /// A monster that stands still and takes it.
  Enemy& Dummy(Vec3 position) {
    Enemy& enemy = *Instantiate(Content::Get().Template("Enemy/Enemy1"), position, kNoRotation).Get<Enemy>();
    Step(2);
    // Health and isWork are set after two frames have run, so start-up in those frames cannot
    // overwrite them.
    enemy.hp = kDummyHealth;
    enemy.isWork = false;
    return enemy;
  }
  // Counts from 1000, so a test that changes hp must put kDummyHealth back before it measures
  // again.
  static float DamageTo(const Enemy& dummy) { return kDummyHealth - dummy.hp; }

  Object& Wall(Vec3 center, Vec3 size) {
    return Spawn(fmt::format(R"(<Object layer="8" tag="Wall" pos="{}"><BoxCollider size="{}"/></Object>)",
                             codec::Print(center), codec::Print(size)));
  }

  Weapon& Equip(int slot) {
    Weapon& weapon = *hands->GetWeapon(slot);
    // Ownership outlasts the switch to another weapon: equip the shotgun, then the pistol, and a
    // key can still bring the shotgun back.
    weapon.canEquip = true;
    weapon.EquipWeapon();
    return weapon;
  }

  void Hold(Key key, float seconds = kFrame) {
    Input::Get().SetKey(key, true);
    Pass(seconds);
    // No frame runs after the release, so a second Hold of the same key continues the press unless
    // a Step comes between.
    Input::Get().SetKey(key, false);
  }

  Ref<Player> hero;
  Ref<PlayerAttackController> hands;
};

}  // namespace vt
