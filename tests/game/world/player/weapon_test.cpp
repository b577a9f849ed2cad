/*
 * Covers weapons from the key press to the damage, then projectiles on their own. Weapon tests
 * equip a slot, wait for the hero to pick a target, press Space and compare the target's lost
 * health with the weapon's power. ProjectileTest skips the weapon and launches shots well to the
 * hero's side, mostly at x 10, so that he takes no part unless a test wants him to. The waits
 * matter: they leave time for aiming, for the swing or flight to land, and for slowed time to
 * recover.
 */
#include "game/world/cameras/game_camera.h"
#include "game/world/items/equip_item.h"
#include "game/world/player/attack_zone.h"
#include "game/world/player/perks/psi.h"
#include "game/world/player/weapons/projectile.h"
#include "game/world/player/weapons/projectile_turret_saw.h"
#include "game/world/player/weapons/weapon_mastery.h"
#include "hero_test.h"
#include "runtime/physics/body.h"

namespace vt {
namespace {

using namespace WeaponSlot;
using WeaponTest = HeroTest;

TEST_F(WeaponTest, EveryWeaponLandsItsFullPowerAtPointBlankForOneRound) {
  Enemy& dummy = Dummy({0, 0, 1.2f});
  // Gives the hero time to take the dummy as his target before the first attack.
  Pass(0.3f);
  for (int slot = 0; slot < kCount; ++slot) {
    Weapon& weapon = Equip(slot);
    const int rounds = weapon.currAmmo;
    // Full health again for each slot, so that DamageTo measures one attack rather than the sum.
    dummy.hp = kDummyHealth;
    Hold(Key::Space);
    Pass(0.6f);
    // At this range all pellets must hit, so a weapon with several bullets deals its power once
    // per bullet.
    EXPECT_FLOAT_EQ(DamageTo(dummy), weapon.GetPower() * static_cast<float>(weapon.bulletCount)) << slot;
    EXPECT_EQ(rounds - weapon.currAmmo, weapon.IsRanged() ? 1 : 0) << slot;
  }
}

TEST_F(WeaponTest, AShotFliesOnWhenItsWeaponIsPutAwayAtOnce) {
  Enemy& dummy = Dummy({4, 0, 4});
  const Weapon& pistol = Equip(kPistol);
  Pass(0.4f);
  Hold(Key::Space);
  // The switch comes right after the single frame of fire, while the shot still has over 5 units
  // to fly.
  Equip(kPickaxe);
  Pass(0.5f);
  EXPECT_EQ(DamageTo(dummy), pistol.power);
}

TEST_F(WeaponTest, ASwingMissesATargetThatStepsAway) {
  Enemy& dummy = Dummy({0, 0, 1.5f});
  Equip(kPickaxe);
  Pass(0.3f);
  Hold(Key::Space);
  // The target moves after the swing has begun, so a hit decided at the key press would wrongly
  // count.
  dummy.object().SetPosition({0, 0, 4});
  Pass(0.5f);
  EXPECT_EQ(DamageTo(dummy), 0);
}

TEST_F(WeaponTest, OnlyAKillingSwingSlowsTheGameForTheCamerasCloseView) {
  Enemy& dummy = Dummy({0, 0, 1.2f});
  Equip(kPickaxe);
  Pass(0.3f);
  const Object& camera = GameCamera::Instance()->object();
  const auto swing = [&] {
    Hold(Key::Space);
    Pass(0.3f);
  };
  swing();
  // Without proof that the swing landed, the unchanged time and camera would show nothing.
  ASSERT_GT(DamageTo(dummy), 0);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_GT(camera.position().y, 5);

  // Lets the first swing finish, so the second press starts a new one.
  Pass(0.5f);
  dummy.hp = 1;
  swing();
  ASSERT_TRUE(dummy.dead());
  EXPECT_LT(Time::Scale(), 1);
  EXPECT_LT(camera.position().y, 3) << "close by the hero";
  Pass(2);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_GT(camera.position().y, 5);
}

TEST_F(WeaponTest, ReloadsWithWhatIsLeftAndStartsOverAfterASwitch) {
  Weapon& pistol = Equip(kPistol);
  pistol.currAmmo = 3;
  pistol.bagAmmo = 4;
  Hold(Key::R);
  Pass(0.5f);
  // Switching away in mid-reload must discard it: two seconds after coming back the clip still
  // holds 3.
  Equip(kPickaxe);
  Equip(kPistol);
  Pass(2);
  EXPECT_EQ(pistol.currAmmo, 3);

  Hold(Key::R);
  // A full reload lasts 1 / GetReloadSpeed() seconds, with a tenth to spare; 3 in the clip and 4
  // in the bag make 7 and 0.
  Pass(1 / pistol.GetReloadSpeed() + 0.1f);
  EXPECT_EQ(std::pair(pistol.currAmmo, pistol.bagAmmo), std::pair(7, 0));

  pistol.AddBagAmmo(1000);
  EXPECT_EQ(pistol.bagAmmo, pistol.maxAmmo);
}

TEST_F(WeaponTest, AnEmptyGunGivesWayToThePistolOrThePickaxe) {
  // One round is enough to make the pistol the fallback; with an empty clip the choice falls to
  // the pickaxe.
  for (const auto& [pistolRounds, fallback] : {std::pair(1, kPistol), std::pair(0, kPickaxe)}) {
    hands->GetWeapon(kPistol)->currAmmo = pistolRounds;
    Weapon& automat = Equip(kAutomat);
    automat.currAmmo = automat.bagAmmo = 0;
    automat.BeginAttack();
    EXPECT_EQ(hands->currentWeapon->weaponIndex, fallback);
  }
}

TEST_F(WeaponTest, KeysNeedAnOwnedWeaponAndARunningGame) {
  Dummy({0, 0, 4});
  Equip(kShotgun);
  Weapon& pistol = Equip(kPistol);
  Pass(0.3f);
  // This weapon was never equipped here, so its key must leave the pistol in hand.
  Hold(Key::Digit4);
  Time::SetScale(0);
  Step();
  // With time stopped, neither firing nor switching to the owned shotgun may work.
  for (const Key key : {Key::Space, Key::Digit3}) Hold(key);
  EXPECT_TRUE(pistol.IsCurrent());
  EXPECT_EQ(pistol.currAmmo, pistol.clipAmmo);

  Time::SetScale(1);
  Step();
  Hold(Key::Digit3);
  EXPECT_EQ(hands->currentWeapon->weaponIndex, kShotgun);
}

TEST_F(WeaponTest, TheConeWidensWithFireAndNarrowsAfterAPause) {
  Dummy({0, 0, 4});
  const Weapon& automat = Equip(kAutomat);
  const AttackZone& cone = *hero->attackZone;
  Hold(Key::Space, 4);
  const float widest = cone.additionalAngle;
  // additionalAngle comes on top of attackAngle, so it can reach about maxAngle - attackAngle,
  // give or take one step of angleModificator.
  EXPECT_NEAR(widest, automat.maxAngle - automat.attackAngle, automat.angleModificator);
  Pass(1.3f);
  EXPECT_EQ(cone.additionalAngle, widest);
  // The cone holds its width for the first 1.3 seconds; by 2.5 it has begun to close and has lost
  // about 0.2.
  Pass(1.2f);
  EXPECT_NEAR(cone.additionalAngle, widest - 0.2f, 0.05f);
}

TEST_F(WeaponTest, AMasteryPaysOnce) {
  Weapon& pickaxe = *hands->GetWeapon(kPickaxe);
  pickaxe.mastery->AddProgress(pickaxe.mastery->targetProgress - 1);
  EXPECT_EQ(pickaxe.GetPower(), pickaxe.power);
  // The first of these reaches the target; the other two must not add the bonus of 5 again.
  for (int i = 0; i < 3; ++i) pickaxe.mastery->AddProgress(1);
  EXPECT_EQ(pickaxe.GetPower(), pickaxe.power + 5);
}

TEST_F(WeaponTest, ThePsiShotNeedsATargetAndSomeEnergyButNoWeapon) {
  auto& psi = static_cast<PsiEnergyShot&>(*hands->GetPsi("energy_shot"));
  psi.EquipPsi();
  psi.mainPower = 10;
  psi.param1Upgrades.values = {5};
  psi.param1Upgrades.IncreaseUpgradeStep();
  hero->EquipItem(*Spawn(R"(<Object><EquipItem ident="pendant_psi_power" effectValues="20"/></Object>)")
                       .Get<EquipItem>());
  // Half a unit is less than a shot costs, yet is enough to fire; here it stays unspent because
  // there is no target.
  hero->mp = 0.5f;
  Hold(Key::Q);
  EXPECT_EQ(hero->mp, 0.5f);

  Enemy& dummy = Dummy({0, 0, 6});
  Pass(0.3f);
  for (int i = 0; i < 2; ++i) {
    Hold(Key::Q);
    // The target moves after the press, so the shot has to follow it to hit.
    dummy.object().SetPosition({4, 0, 4});
    Pass(1);
  }
  // One shot costs 1, taking 0.5 to -0.5, and the second press then fires nothing.
  EXPECT_EQ(hero->mp, -0.5f);
  // A single hit of base 10 plus 5 from the upgrade, raised by the pendant's 20 percent: 15 * 1.2
  // = 18.
  EXPECT_FLOAT_EQ(DamageTo(dummy), 18);
}

/// Shots that nobody's weapon has fired.
class ProjectileTest : public HeroTest {
protected:
  // The shot gets a power of 10 and no owning weapon. It may destroy itself on impact, so a test
  // that looks at it afterwards must keep a Ref, not this reference.
  Projectile& Launch(std::string_view name, Vec3 from, Vec3 direction, Ref<Object> homeOn = {}) {
    Projectile& shot = *Instantiate(Content::Get().Template(name), from, kNoRotation).Get<Projectile>();
    shot.InitializeProjectile({}, from + direction, 10, false, homeOn);
    return shot;
  }
};

TEST_F(ProjectileTest, ABlastHurtsEachEnemyOnceUnlessAWallShieldsIt) {
  const Enemy& struck = Dummy({10, 0, 5});
  const Enemy& beside = Dummy({11.5f, 0, 4});
  const Enemy& shielded = Dummy({8, 0, 4.4f});
  // Stands at x 9, between the blast near x 10 and the enemy at x 8, and is long enough to cover
  // the line between them.
  Wall({9, 1, 4.4f}, {0.2f, 2, 3});
  Launch("player/Rocket", {10, 1, 0}, kForward);
  Pass(1);
  EXPECT_EQ(Vec3(DamageTo(struck), DamageTo(beside), DamageTo(shielded)), Vec3(10, 10, 0));
}

TEST_F(ProjectileTest, ABlastThatStartsInsideAnEnemyHurtsItOnce) {
  // From inside, no ray meets the body; and a head that is a body of its own must not make it count twice.
  for (const std::string_view head : {"", R"(<SphereCollider center="0 1.6 0" radius=".3"/>)"}) {
    Enemy& hugger =
        *Spawn(fmt::format(R"(<Object use="Enemy/Enemy1" pos="10 0 5">{}</Object>)", head)).Get<Enemy>();
    Step(2);
    hugger.hp = kDummyHealth;
    hugger.isWork = false;
    Launch("player/Rocket", {10, 1, 5}, kForward);
    Pass(1);
    EXPECT_EQ(DamageTo(hugger), 10) << head;
    // Removes this enemy before the next one appears on the same spot.
    hugger.Death();
  }
}

TEST_F(ProjectileTest, ABlastSparesTheHeroOnlyOnceHeHasMasteredTheLauncher) {
  Wall({0, 1, 2}, {4, 2, 0.4f});
  for (int i = 0; i < 2; ++i) {
    Launch("player/Rocket", {0, 1, 1}, kForward);
    Pass(0.5f);
    EXPECT_EQ(hero->hp, 90);
    // Mastery is reached after the first blast, which took 10 of his 100; the second, from the
    // same place, must leave him at 90.
    hands->GetWeapon(kRocketLauncher)->mastery->AddProgress(1000);
  }
}

TEST_F(ProjectileTest, AnEnemysShotEndsHarmlesslyOnAnotherEnemy) {
  const Enemy& dummy = Dummy({10, 0, 3});
  const Ref<Projectile> shot = Launch("player/Bullet", {10, 1, 0}, kForward);
  // Set before any frame runs, so the shot flies as an enemy's from the start.
  shot->ownerType = Projectile::OwnerType::Enemy;
  Pass(0.5f);
  EXPECT_FALSE(shot);
  EXPECT_EQ(DamageTo(dummy), 0);
}

TEST_F(ProjectileTest, AHomingShotFliesStraightOnWhenItsTargetDies) {
  Enemy& dummy = Dummy({10, 0, 6});
  const Projectile& shot = Launch("player/PsiBolt", {10, 1, 0}, kRight, dummy.object());
  Pass(0.2f);
  dummy.Death();
  Pass(1);
  // The shot left sideways and had to turn toward z 6; passing z 12 shows that it kept going
  // beyond the dead target.
  EXPECT_GT(shot.object().position().z, 12);
}

TEST_F(ProjectileTest, ASawCutsThroughARowAndShattersOnTheWallBehind) {
  const Enemy* row[] = {&Dummy({10, 0, 2}), &Dummy({10, 0, 4}), &Dummy({10, 0, 6})};
  Wall({10, 1, 8}, {4, 2, 0.4f});
  Spawn(R"(<Object name="Wreck" active="false"><Object/><Object name="Shard"><Body/></Object></Object>)");
  const Ref<ProjectileTurretSaw> saw = Spawn(R"(<Object layer="19" pos="10 1 0">
      <SphereCollider radius=".2" trigger="true"/><ProjectileTurretSaw/></Object>)")
                                           .Get<ProjectileTurretSaw>();
  // The wreck starts inactive, so a shard in motion at the end shows that it was switched on and
  // thrown.
  saw->fxAfterDestroy = world->stage().At("Wreck");
  saw->Initialize({}, 10, false);
  Pass(0.9f);
  for (const Enemy* enemy : row) EXPECT_EQ(DamageTo(*enemy), 10);
  EXPECT_FALSE(saw);
  EXPECT_FALSE(world->Find("Shard")->Get<Body>()->resting());
}

}  // namespace
}  // namespace vt
