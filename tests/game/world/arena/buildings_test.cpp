/*
 * Tests what the hero can build in an arena, and the window that sells it. Most tests set upgrades
 * in the shared database, place dummies around the socket, build straight on it and measure damage
 * or time; the others go through the window. Upgrades are best set before Build or a restart,
 * since the range, for one, is read when work starts.
 */
#include "game/interface/windows/build_window.h"
#include "game/state/battle_arena_buildings_bd.h"
#include "game/world/arena/arena_test.h"
#include "game/world/arena/buildings/battle_arena_building.h"
#include "game/world/arena/buildings/building_detectors.h"
#include "game/world/arena/buildings/turrets.h"
#include "game/world/items/equip_item.h"
#include "runtime/ui/button.h"
#include "runtime/ui/image.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

/// An arena in a long countdown, with dummies north of its socket for targets.
class BuildingsTest : public ArenaTest {
protected:
  // The values serve as positions in the database and as rows in the window, so the order must
  // follow both.
  enum Kind { kBlaster, kTesla, kSaw, kTotem };

  // The trigger starts the countdown of 60 seconds, which keeps the arena's enemy away while the
  // dummies are used. The hero then goes back to the middle, 12 units from the socket.
  BuildingsTest() {
    Lay(fmt::format(R"({}<enemies enemy="Enemy1"/>)", kWholeRoom), 60);
    Visit(kTrigger);
    Visit(Vec3(0));
  }

  static BattleArenaBuildingBdItem& Entry(Kind kind) {
    return BattleArenaBuildingsBD::Instance()->buildings.at(kind);
  }
  static void Grant(Upgrade& upgrade, float value) {
    // A single value at step 0 makes it the current one, whatever steps the entry had before.
    upgrade.values = {value};
    upgrade.currUpgradeStep = 0;
  }

  BattleArenaBuilding& Build(Kind kind) {
    socket->Build(*Entry(kind).buildingGO);
    return *socket->currBuilding;
  }
  Vec3 FromSocket(float x, float z) const { return socket->object().position() + Vec3(x, 0, z); }
  Enemy& Target(float x, float z) { return Dummy(FromSocket(x, z)); }

  BuildWindow& Window() const { return *GameUI::Instance()->buildWindow; }
  Object& Row(Kind kind) const { return Window().content->Child(kind); }
};

TEST_F(BuildingsTest, TheBlasterShootsTheNearestInSightWithItsUpgrades) {
  Grant(Entry(kBlaster).upgrade1, 4);
  Grant(Entry(kBlaster).upgrade3, 100);
  EquipItem& remote = *Instantiate(Content::Get().Template("EquipItems/buildings_power")).Get<EquipItem>();
  hero->EquipItem(remote);
  const float bonus = 4 + remote.GetEffectValue();
  // The wall hides the dummy at 3 units, so the nearest in sight is the one at 4, ahead of the one
  // at 5.
  Wall(FromSocket(-1.8f, 0) + kUp, {0.4f, 3, 3});
  const Enemy& hidden = Target(-3, 0);
  Enemy& near = Target(4, 0);
  const Enemy& far = Target(0, 5);
  const BattleArenaBuilding& turret = Build(kBlaster);

  TimeUntil([&] { return DamageTo(near) > 0; });
  EXPECT_EQ(DamageTo(near), (turret.Get<TurretAI>()->attackPower + bonus) * 1.5f);
  EXPECT_EQ(DamageTo(far), 0);

  near.Death();  // No enemy of the arena's, so nobody tells the turret.
  Step();
  EXPECT_NE(turret.currentTarget, &near.object());
  TimeUntil([&] { return DamageTo(far) > 0; }, 1.5f);
  // The hidden dummy is still within range, so it is counted with the far one; the dead one is
  // gone.
  EXPECT_EQ(turret.enemyDetector->nearby().size(), 2);
  EXPECT_EQ(DamageTo(hidden), 0);
}

TEST_F(BuildingsTest, AWiderRangeCountsFromTheNextStart) {
  Target(0, 9);
  BattleArenaBuilding& turret = Build(kBlaster);
  Pass(1);
  EXPECT_FALSE(turret.currentTarget);
  turret.StopWork();
  Grant(Entry(kBlaster).upgrade4, 0.4f);
  turret.StartWork();
  Pass(1);
  EXPECT_TRUE(turret.currentTarget);
}

TEST_F(BuildingsTest, ADrainedTurretWaitsForItsEnergy) {
  Grant(Entry(kSaw).upgrade2, 5);
  GivePerk("ReloadBuildings", 0);
  const Enemy& target = Target(0, 3);
  BattleArenaBuilding& turret = Build(kSaw);
  // An attack costs 20 less the 5 of upgrade2. From empty, 15 points at 5 a second would take 3
  // seconds, and the perk shortens that.
  turret.spendEnergy = 20;
  turret.energy = 0;
  const Image& bar = turret.ui->At<Image>("//Fill");
  Step();
  EXPECT_EQ(bar.color, turret.redEnergyColor);

  const float speed = 5 * (1 + hero->GetPerkEffectValue("ReloadBuildings") / 100);
  EXPECT_NEAR(TimeUntil([&] { return bar.color == turret.blueEnergyColor; }), 15 / speed, 0.05f);
  EXPECT_EQ(DamageTo(target), 0);
  Pass(0.4f);
  EXPECT_GT(DamageTo(target), 0);
  EXPECT_LT(turret.energy, 3);
}

TEST_F(BuildingsTest, ABladeCutsEveryoneOnItsLineOnceAndShattersOnAWall) {
  Wall(FromSocket(0, 11) + kUp, {4, 3, 0.4f});
  const Enemy& first = Target(0, 3);
  const Enemy& second = Target(0, 9);
  const Enemy& beyond = Target(0, 13);
  const float power = Build(kSaw).Get<TurretAI>()->attackPower;
  Pass(1.6f);
  // Exactly one blow each: a blade that cut on every frame of contact would do more.
  EXPECT_EQ(DamageTo(first), power);
  EXPECT_EQ(DamageTo(second), power);
  EXPECT_EQ(DamageTo(beyond), 0);
}

TEST_F(BuildingsTest, TheCoilChargesAndStunsTheNearestForTheEnergyOfOneAttack) {
  Grant(Entry(kTesla).upgrade3, 1);
  const std::array<Ref<Enemy>, 4> targets{Target(0, 5), Target(2, 0), Target(-3, 0), Target(0, -4)};
  const BattleArenaBuilding& coil = Build(kTesla);
  const auto stunned = [&](int i) { return static_cast<bool>(targets[i]->GetBuff("tesla_stun")); };

  // The energy is spent at about 10 seconds and the stun lands 0.65 later. Meanwhile the coil
  // regains 0.65 * 5 = 3.25, having paid once for all three targets.
  EXPECT_NEAR(TimeUntil([&] { return stunned(1); }), 10.65f, 0.1f);
  EXPECT_TRUE(stunned(2) && stunned(3));
  EXPECT_FALSE(stunned(0));
  EXPECT_NEAR(coil.energy, coil.maxEnergy - coil.spendEnergy + 0.65f * 5, 0.5f);
}

TEST_F(BuildingsTest, TheTotemTakesBackExactlyWhatItGave) {
  Grant(Entry(kTotem).upgrade1, 10);
  Visit(FromSocket(2, 0));
  Build(kTotem).StartWork();  // As the battle's beginning does once more.
  Step(3);
  // The totem's own 20 and 10 from the upgrade. A second start that gave them again would make it
  // 60.
  EXPECT_EQ(hero->defence, 30);

  // Changed while the hero stands in range: taking back 45 instead of the 30 given would leave
  // -15.
  Grant(Entry(kTotem).upgrade1, 25);
  Visit(Vec3(0));
  EXPECT_EQ(hero->defence, 0);
  Visit(FromSocket(2, 0));
  EXPECT_EQ(hero->defence, 45);

  Win();
  Visit(Vec3(0));
  EXPECT_EQ(hero->defence, 0);
  EXPECT_FALSE(socket->currBuilding->isWork);
}

TEST_F(BuildingsTest, TheWindowSellsOnlyWhatTheHeroCanPayFor) {
  GivePerk("CheapBuildings", 0);
  Entry(kBlaster).buildingGO->Get<BattleArenaBuilding>()->cost = 75;
  // One point short of 68, which is what the cost of 75 comes to with the perk.
  hero->buildingPoints = 67;
  Visit(FromSocket(1.5f, 0));
  Hold(Key::E);
  ASSERT_TRUE(Window().object().activeInScene() && Time::Paused());
  EXPECT_FALSE(Row(kSaw).active());
  const Text& price = Row(kBlaster).At<Text>("_cost");
  EXPECT_EQ(price.text, "68");
  EXPECT_NE(price.color, kWhite);
  // Called directly, so the refusal cannot rest on the row's button alone.
  Window().SelectBuild(kBlaster);
  EXPECT_FALSE(socket->currBuilding);

  hero->buildingPoints = 68;
  Window().UpdateWindow();
  EXPECT_EQ(price.color, kWhite);
  Window().SelectBuild(kBlaster);
  EXPECT_EQ(hero->buildingPoints, 0);
  EXPECT_TRUE(socket->currBuilding->isWork);
  EXPECT_FALSE(Time::Paused() || socket->ui->active());

  socket->OnInteract();
  EXPECT_FALSE(Window().object().active()) << "The socket is taken.";
}

TEST_F(BuildingsTest, OneTotemIsAllowedInEachArena) {
  Entry(kTotem).canBuild = true;
  const auto offered = [&] {
    // Asks at the other socket, as the limit is for the arena and not for one socket. The rows
    // keep their state after the window is hidden.
    level->At<InteractObject>("//WallSocket").OnInteract();
    Window().HideWindow();
    const bool clickable = Row(kTotem).Get<Button>()->interactable;
    EXPECT_EQ(Row(kTotem).At("_cost").active(), clickable);
    EXPECT_NE(Row(kTotem).At("CantBuildText").active(), clickable);
    return clickable;
  };
  Build(kTotem);
  EXPECT_FALSE(offered());
  EXPECT_TRUE(Row(kBlaster).Get<Button>()->interactable);
  arena->buildingPoints.erase(arena->buildingPoints.begin());  // As if it stood in another arena.
  EXPECT_TRUE(offered());
}

TEST_F(BuildingsTest, NothingIsOfferedOnceTheArenaIsWon) {
  Visit(FromSocket(1.5f, 0));
  EXPECT_EQ(GameUI::Instance()->currInteractObj(), socket);
  // The hero has not moved: the win itself takes the offer away.
  Win();
  EXPECT_FALSE(GameUI::Instance()->currInteractObj());
  socket->OnInteract();
  EXPECT_FALSE(Window().object().active());
}

}  // namespace
}  // namespace vt
