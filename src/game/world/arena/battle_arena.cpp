/*
 * Runs an arena's fight from the closing of the doors to the victory. StartArena begins a
 * countdown, BeginBattle turns it into a fight in which the listed enemies come one by one, and
 * AddKilledEnemy ends it when the kills reach the length of the list. `_work` and `_battle` decide
 * what a frame does: without `_work` nothing, with `_work` alone the countdown, with both the
 * spawning. The records have to be resolved by PrepareArena before the start.
 */
#include "game/world/arena/battle_arena.h"

#include <algorithm>

#include "game/interface/hud/game_ui.h"
#include "game/interface/hud/invasion_battle_arena_panel.h"
#include "game/kit/localisation/qolt_localizator.h"
#include "game/state/achievements_bd.h"
#include "game/state/audio_clips.h"
#include "game/state/audio_engine.h"
#include "game/world/arena/battle_arena_building_base.h"
#include "game/world/arena/battle_arena_light.h"
#include "game/world/arena/battle_arena_spawn_point.h"
#include "game/world/arena/battle_arena_trigger.h"
#include "game/world/arena/buildings/battle_arena_building.h"
#include "game/world/arena/buildings/building_detectors.h"
#include "game/world/floor/level_engine.h"
#include "game/world/interact/door.h"
#include "game/world/player/player.h"
#include "runtime/animation/clip_player.h"
#include "runtime/audio/sound_source.h"
#include "runtime/core/random.h"
#include "runtime/scene/scene.h"

namespace vt {

namespace {

constexpr int kStartSubtitle = 172, kEndSubtitle = 173;
constexpr float kVoiceDelay = 0.2f;

void ShowBanner(std::string_view clip) {
  GameUI::Instance()->At<ClipPlayer>("Main/BattleArenaAnnouncerText").Play(clip);
}

// The reference and the flag are set together so that they agree: an empty reference clears both.
void SetRunningArena(Ref<BattleArena> arena) {
  LevelEngine& level = *LevelEngine::Instance();
  level._currArena = arena;
  level.arenaBattleProcess = static_cast<bool>(arena);
}

}  // namespace

void BattleArena::StartArena() {
  // Victory comes from a kill, so with an empty list the doors would shut and stay shut. Without
  // spawn points there would be nothing to pick from in SpawnEnemy.
  if (isWin || _work || enemies.empty() || spawnPoints.empty()) return;
  for (const Ref<Door> door : doors) door->CloseDoor();
  ShowBuildPrompts(true);
  for (const Ref<BattleArenaLight> light : lights) light->SetYellowColor();

  // What he has left over from earlier fights does not count.
  Player& hero = *Player::Instance();
  // The difference is added, and it may be negative: with 100 to start with and 130 left over, it
  // is -30.
  hero.AddBuildingPoint(startConstructionCurrency - hero.buildingPoints);

  _timeToStart = timeToStart;
  _work = true;
  SetRunningArena(this);
  GameUI::Instance()->SwitchInterfaceToArenaStyle();
  GameUI::Instance()->invasionBattleArenaPanel->ShowPanel();
  LevelEngine::SendEvent(startArenaCustomEvent);

  // Remembered before Announce stops the music, so that the announcement of the victory can bring
  // it back.
  musicBeforeArena = AudioEngine::Instance()->musicSource->clip;
  _announcement = Announce("BattleArenaStart", kStartSubtitle);
  Log::Info("[Battle Arena: {}] Start", arenaIdent);
}

void BattleArena::OnFrame() {
  if (!_work) return;
  if (_battle)
    SpawnWhenDue();
  else
    CountDown();
}

void BattleArena::CountDown() {
  // Tested before the subtraction, so the frame that uses up the time still draws the slider, and
  // the battle begins on the next one. A `timeToStart` of 0 goes straight to the battle and never
  // reaches the division below.
  if (_timeToStart <= 0) return BeginBattle();
  _timeToStart -= Time::Delta();
  // Falls from 1 to 0: with 4 of 10 seconds left it shows 0.4. The clamp catches the last step,
  // which can go below zero.
  GameUI::Instance()->invasionBattleArenaPanel->SetSliderValue(Clamp01(_timeToStart / timeToStart));
}

void BattleArena::BeginBattle() {
  for (const Ref<BattleArenaLight> light : lights) light->SetRedColor();
  for (const Ref<BattleArenaBuilding> building : Buildings()) building->StartWork();
  GameUI::Instance()->invasionBattleArenaPanel->HidePanel();
  ShowBanner("BeginBattleShowText");
  _battle = true;
  // Relies on StartArena having refused an empty list.
  _timeToSpawn = enemies.front().createDelayTime;
  LevelEngine::SendEvent(beginBattleArenaCustomEvent);
  Log::Info("[Battle Arena: {}] Begin Battle", arenaIdent);
}

void BattleArena::SpawnWhenDue() {
  // Everybody is out, and what is left to wait for is the kills.
  if (spawnEnemyIndex >= std::ssize(enemies)) return;
  if (_timeToSpawn > 0) {
    _timeToSpawn -= Time::Delta();
    return;
  }
  // The index moves on before the next delay is read, so that delay belongs to the following enemy
  // and counts from this spawn, not from a death. At most one enemy comes in a frame, even with
  // delays of 0.
  SpawnEnemy(enemies[spawnEnemyIndex++]);
  if (spawnEnemyIndex < std::ssize(enemies)) _timeToSpawn = enemies[spawnEnemyIndex].createDelayTime;
}

void BattleArena::SpawnEnemy(const ArenaEnemy& e) {
  // A point named in the record wins; otherwise one of the arena's own points is picked anew for
  // each enemy.
  const Ref<BattleArenaSpawnPoint> point = e.spawnPoint ? e.spawnPoint : Random::Pick(spawnPoints).point;
  // Several arenas can share a point.
  point->battleArena = this;
  point->SpawnEnemy(e.enemyObj);
}

void BattleArena::AddKilledEnemy() {
  // Compared with the whole list and not with those already spawned: with five enemies, killing
  // the first three before the fourth appears does not open the doors.
  if (++killedEnemy == std::ssize(enemies)) Victory();
}

void BattleArena::Victory() {
  for (const Ref<Door> door : doors) door->OpenDoor(true);
  ShowBuildPrompts(false);
  for (const Ref<BattleArenaBuilding> building : Buildings()) building->StopWork();
  for (const Ref<BattleArenaLight> light : lights) light->SetGreenColor();
  GameUI::Instance()->SwitchInterfaceToNormalStyle();
  ShowBanner("VictoryBattleShowText");

  _work = _battle = false;
  SetRunningArena({});
  // Has to be set before the closing announcement reaches its end, where it makes the earlier
  // music return instead of the arena's.
  isWin = true;
  for (const Ref<BattleArenaTrigger> trigger : triggers) trigger->SetUsed();
  LevelEngine::SendEvent(victoryArenaCustomEvent);

  // A short fight can end while the opening announcement still runs; left alone, it could start
  // music over the closing line.
  _announcement.Stop();
  _announcement = Announce("BattleArenaEnd", kEndSubtitle);
  // Exactly 0 is meant: the sum starts there, so any damage added during the fight rules the
  // achievement out.
  if (playerGetDamage == 0) AchievementsBD::Instance()->AddAchievementsProgress("arena_1", 1);
  Log::Info("[Battle Arena: {}] Victory", arenaIdent);
}

// `voiceLine` is taken by value because the routine sleeps before it reads it, and the caller's
// temporary string would be gone by then.
Routine BattleArena::Announce(std::string voiceLine, int subtitleId) {
  const Ref<AudioEngine> audio = AudioEngine::Instance();
  audio->StopMusic(false);
  co_await Seconds(kVoiceDelay);

  const Sound line = audio->voicesContent->At<AudioVoice>(voiceLine).GetLocalizationClip();
  const float length = line.Length();
  audio->PlayVoice(line);
  GameUI::Instance()->ShowSubtitles(Localise(subtitleId), length);
  co_await Seconds(length);

  // `isWin` is read here, after the speech, and not when the announcement was started.
  audio->PlayMusic(isWin ? musicBeforeArena : audio->GetMusicForArena(), false, true, 1);
}

void BattleArena::ShowBuildPrompts(bool shown) {
  for (const BuildingPoint& socket : buildingPoints) socket.point->ShowPrompt(shown);
}

std::vector<Ref<BattleArenaBuilding>> BattleArena::Buildings() const {
  std::vector<Ref<BattleArenaBuilding>> buildings;
  for (const BuildingPoint& socket : buildingPoints) {
    // Free sockets are skipped, so callers can use each entry without testing it.
    if (socket.point->currBuilding) buildings.push_back(socket.point->currBuilding);
  }
  return buildings;
}

void BattleArena::RemoveEnemyFromBuildingsDetectors(const Object& enemy) {
  for (const Ref<BattleArenaBuilding> building : Buildings())
    building->enemyDetector->RemoveEnemyFromDetector(enemy);
}

int BattleArena::GetTargetBuildingCount(std::string_view buildingIdent) const {
  const auto isOfKind = [&](Ref<BattleArenaBuilding> building) { return building->ident == buildingIdent; };
  return static_cast<int>(std::ranges::count_if(Buildings(), isOfKind));
}

}  // namespace vt
