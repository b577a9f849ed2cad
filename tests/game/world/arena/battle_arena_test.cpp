/*
 * Follows an arena battle from the trigger to the win and checks what surrounds it: doors, lamps,
 * building points, music, the achievement and the report of bad records. Each test lays its arena,
 * sends the hero onto the trigger, then kills the enemies itself or through Win. The battle's
 * state is read from the arena and from LevelEngine, which knows whether a battle is on.
 */
#include "game/state/achievements_bd.h"
#include "game/state/audio_engine.h"
#include "game/state/provider.h"
#include "game/world/arena/arena_test.h"
#include "game/world/arena/battle_arena_light.h"
#include "game/world/floor/level_engine.h"
#include "game/world/interact/door.h"
#include "runtime/audio/sound_source.h"
#include "runtime/core/lists.h"
#include "runtime/render/light.h"
#include "runtime/render/mesh_view.h"

namespace vt {
namespace {

using testing::HasSubstr;

class BattleArenaTest : public ArenaTest {
protected:
  void LayWithOneEnemy() { Lay(fmt::format(R"({}<enemies enemy="Enemy1"/>)", kWholeRoom)); }
  bool TriggerUsed() const { return level->At<InteractObject>("//Trigger").alreadyUsed(); }
  Color Lamp() const { return level->At<MeshView>("//Lamp").color; }
  static bool Flawless() {
    return FindBy(AchievementsBD::Instance()->achievements, &Achievement::ident, "arena_1")->IsComplete();
  }
};

TEST_F(BattleArenaTest, LocksInCountsDownSpawnsOnTimeAndOpensAtTheLastKill) {
  Provider::Instance()->gameDifficult = Provider::GameDifficult::Epic;
  // Delays run from the previous arrival, not from the start: 0, 2 and 0.5 seconds bring the
  // enemies at 0, 2 and 2.5. An unknown point such as "nowhere" must not keep its enemy away.
  Lay(fmt::format(R"({}<enemies enemy="Enemy1" spawnPointIdent="east"/>
    <enemies enemy="Enemy4" spawnPointIdent="west" createDelayTime="2"/>
    <enemies enemy="Enemy5" spawnPointIdent="nowhere" createDelayTime=".5"/>)",
                  kWholeRoom));
  Door& gate = level->At<Door>("//Gate");
  gate.OpenDoor(false);
  // An odd amount, to show that the start sets the points to 100 instead of adding to them.
  hero->buildingPoints = 37;

  Visit(kTrigger);
  EXPECT_FALSE(gate.DoorIsOpened());
  EXPECT_EQ(hero->buildingPoints, 100);
  EXPECT_EQ(LevelEngine::Instance()->_currArena, arena);
  EXPECT_TRUE(socket->ui->active());
  EXPECT_EQ(Lamp(), BattleArenaLight::yellowColor);
  Pass(0.7f);
  EXPECT_EQ(Lamp(), BattleArenaLight::greyColor);
  // With the 0.7 seconds above this makes the countdown of 2. The second condition accepts a red
  // that is still blending.
  EXPECT_NEAR(TimeUntil([&] { return Lamp() == BattleArenaLight::redColor || Lamp().r > 2 * Lamp().g; }),
              1.3f, 0.1f);

  const auto arrival = [&](int count) {
    return TimeUntil([&] { return arena->object().childCount() == count; });
  };
  EXPECT_NEAR(arrival(1), 1.5f, 0.08f);
  EXPECT_THAT(arena->object().Child(0).position(), IsNear(Vec3(25, 0, 25), 0.3f));
  EXPECT_NEAR(arrival(2), 2, 0.05f);
  EXPECT_THAT(arena->object().Child(1).position(), IsNear(Vec3(-25, 0, 25), 0.3f));
  EXPECT_NEAR(arrival(3), 0.5f, 0.05f);

  const auto enemies = arena->object().AllInChildren<Enemy>();
  EXPECT_EQ(hero->attackers, enemies);
  EXPECT_EQ(enemies[0]->hp, 4 * Content::Get().Template("Enemy/Enemy1").Get<Enemy>()->maxHp)
      << "The bonus counts twice.";
  EXPECT_LT(enemies[0]->object().position().z, 22) << "It came from afar, yet did not sleep.";

  enemies[0]->Death();
  // A second death of the same enemy must not count, or the next one would be the third and win
  // too early.
  enemies[0]->Death();
  enemies[1]->Death();
  EXPECT_FALSE(arena->isWin);
  enemies[2]->Death();
  EXPECT_TRUE(arena->isWin && gate.DoorIsOpened() && Flawless());
  EXPECT_FALSE(LevelEngine::Instance()->arenaBattleProcess || socket->ui->active());
  Pass(1);
  EXPECT_EQ(Lamp(), BattleArenaLight::greenColor);
}

TEST_F(BattleArenaTest, TheLampsOwnLightShinesInTheArenasColours) {
  LayWithOneEnemy();
  const Light& light = level->At<Light>("//Lamp/Light");
  Visit(kTrigger);
  // The lamp is laid with a cyan light that has a blink speed of its own; frame by frame the two
  // must still agree.
  for (int frame = 0; frame < 20; ++frame) {
    Step(1);
    ASSERT_EQ(light.color, Lamp()) << "frame " << frame;
  }
  Win();
  Pass(1);
  EXPECT_EQ(light.color, BattleArenaLight::greenColor);
}

TEST_F(BattleArenaTest, TheTriggerIsUsedOnlyOnceTheArenaIsWonAndStartsItOnce) {
  LayWithOneEnemy();
  Visit(kTrigger);
  // Leaves 40 points. A second start would raise them to 100 again.
  hero->RemoveBuildingPoint(60);
  Visit(Vec3(0));
  Visit(kTrigger);
  EXPECT_EQ(hero->buildingPoints, 40);
  EXPECT_FALSE(TriggerUsed());
  Win();
  EXPECT_TRUE(TriggerUsed());

  LayWithOneEnemy();
  arena->isWin = true;
  Visit(kTrigger);
  EXPECT_FALSE(LevelEngine::Instance()->arenaBattleProcess);
}

TEST_F(BattleArenaTest, AHitOnTheArmourSpoilsTheAchievement) {
  LayWithOneEnemy();
  Visit(kTrigger);
  // A hit of 5 stays within the 50 points of armour, and still counts.
  hero->AddArmor(50, false);
  hero->armorDefenceModificator = 1;
  hero->Hit({}, 5, false);
  Win();
  EXPECT_FALSE(Flawless());
}

TEST_F(BattleArenaTest, TheFloorsMusicComesBackHoweverQuickTheVictory) {
  // With 0 the win comes while the floor's music is still on; with 8 the battle has replaced it,
  // and it has to be brought back.
  for (const float fightTime : {0.0f, 8.0f}) {
    Lay(fmt::format(R"({}<enemies enemy="Enemy1" createDelayTime="{}"/>)", kWholeRoom, fightTime), 0);
    const SoundSource& music = *AudioEngine::Instance()->musicSource;
    const Sound floorMusic = Sound::Parse("ColdWake");
    AudioEngine::Instance()->PlayMusic(floorMusic, true, true, 1);
    Visit(kTrigger);
    Win();
    EXPECT_EQ(music.clip == floorMusic, fightTime == 0);
    Pass(10);
    EXPECT_TRUE(music.clip == floorMusic && music.IsPlaying());
  }
}

TEST_F(BattleArenaTest, BrokenRecordsAreReportedAndNeverTrapTheHero) {
  // An arena without enemies or without a usable spawn point must not start. In the other rows the
  // battle goes on in spite of the bad record. Object 3 is a socket, object 1 a spawn point, and
  // nothing on the floor is laid with the id 9.
  const struct {
    const char* records;
    const char* error;
    bool playable;
  } cases[]{
      {R"(<spawnPoints pointObjectId="1"/>)", "no enemy", false},
      {R"(<spawnPoints pointObjectId="3"/><enemies enemy="Enemy1"/>)", "object 3 is not a spawn point",
       false},
      {R"(<spawnPoints pointObjectId="1"/><enemies enemy="../player/Player"/><enemies enemy="Enemy1"/>)",
       "is not an enemy", true},
      {R"(<spawnPoints pointObjectId="1"/><enemies enemy="Enemy1"/><buildingPoints pointObjectId="9"/>)",
       "object 9 is not a building socket", true},
      {R"(<spawnPoints pointObjectId="1"/><enemies enemy="Enemy1"/><arenaDoorsIdent>hatch</arenaDoorsIdent>)",
       "no door \"hatch\"", true},
      {R"(<spawnPoints pointObjectId="1"/><enemies enemy="Enemy1"/><arenaLampsIds>1</arenaLampsIds>)",
       "object 1 is not a lamp", true},
  };
  for (const auto& [records, error, playable] : cases) {
    Lay(records);
    EXPECT_THAT(TakeErrors(), HasSubstr(error));
    Visit(kTrigger);
    EXPECT_EQ(LevelEngine::Instance()->arenaBattleProcess, playable) << error;
    if (playable) Win();
  }
}

}  // namespace
}  // namespace vt
