/*
 * Times the frames of a crowded arena fight. A script brings the session to the fight, the arena's
 * list is lengthened and sped up, and a Fighter plays the hero. Each frame then goes through one
 * lambda, which holds the crowd at its size, heals the hero, and times the step and the drawing
 * but not the sound.
 */
#include "arena_fight.h"

#include <algorithm>

#include "bench.h"
#include "driver/fighter.h"
#include "driver/reference.h"
#include "driver/script.h"
#include "game/world/arena/battle_arena.h"
#include "game/world/enemy/enemy.h"
#include "game/world/player/player.h"
#include "runtime/audio/audio.h"
#include "runtime/device/screen.h"

namespace vt {
namespace {

constexpr int kCrowd = 30;
constexpr int kOnTheirWay = 2;  ///< A monster takes half a second to replace.
constexpr int kRounds = 10;     ///< Of the arena's list, so that it does not run out.
constexpr float kSpawnGap = 0.05f;
constexpr int kGatheringFrames = 300;
constexpr int kWarmingFrames = 30;

BattleArena& ArrangeFight(Session& session) {
  Script::Load(Path(VELTRANE_BENCH_FOLDER) / "arena_fight.play").Play(session);
  BattleArena& arena = *FindByTail("ARENAS/hangar").Get<BattleArena>();
  for (ArenaEnemy& entry : arena.enemies) entry.createDelayTime = kSpawnGap;
  // Copied after the delays are set, so that the repeats carry them too, and kept apart because a
  // vector cannot insert a range of its own elements.
  const std::vector<ArenaEnemy> round = arena.enemies;
  for (int i = 1; i < kRounds; ++i) arena.enemies.insert(arena.enemies.end(), round.begin(), round.end());
  return arena;
}

int CountLiving(const BattleArena& arena) {
  const auto enemies = arena.object().AllInChildren<Enemy>();
  // The dead can still hang in the arena's tree, so they are left out.
  return static_cast<int>(std::ranges::count_if(enemies, [](Ref<Enemy> enemy) { return !enemy->dead(); }));
}

}  // namespace

FightTimes TimeArenaFight(Session& session, int frames) {
  if (!Audio::Get().device()) Audio::Get().OpenLoopback();
  BattleArena& arena = ArrangeFight(session);
  Screen::Get().renderScale = 1;
  Player& hero = *Player::Instance();
  Fighter fighter(session, true);

  const auto play = [&](bool drawn) {
    // Spawning pauses while 32 monsters are out and resumes once a kill brings them down to 31.
    arena.SetEnabled(arena.spawnEnemyIndex - arena.killedEnemy < kCrowd + kOnTheirWay);
    hero.hp = hero.maxHp;
    hero.currExp = 0;  // A new level would pause the game.
    fighter.Act();
    const double milliseconds = Milliseconds([&] {
      session.Step();
      if (drawn) DrawFrame();
    });
    Audio::Get().Render(Session::kFrame);  // A sound card has a thread of its own for this.
    // Times from a dead hero or a paused game would be of no fight at all, so the run ends.
    if (hero.dead() || Time::Paused()) Fail("the fight broke off");
    return milliseconds;
  };

  for (int i = 0; i < kGatheringFrames; ++i) play(false);
  // Drawn but not recorded, to keep the cost of first drawings out of the times.
  for (int i = 0; i < kWarmingFrames; ++i) play(true);
  FightTimes times{.fewestEnemies = CountLiving(arena)};
  for (int i = 0; i < frames; ++i) {
    times.milliseconds.push_back(play(true));
    times.fewestEnemies = std::min(times.fewestEnemies, CountLiving(arena));
  }
  return times;
}

}  // namespace vt
