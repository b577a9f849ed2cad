#pragma once

#include <string>
#include <vector>

#include "runtime/audio/sound.h"
#include "runtime/scene/component.h"
#include "runtime/scene/routine.h"

namespace vt {

class BattleArenaBuilding;
class BattleArenaBuildingBase;
class BattleArenaLight;
class BattleArenaSpawnPoint;
class BattleArenaTrigger;
class Door;
class LevelEngine;

/// A placed object that an arena uses: named by its id in the level file, and found by `PrepareArena`.
template <class T>
struct ArenaPoint {
  using Placed = T;

  std::string pointIdent;
  int pointObjectId = -1;
  Ref<T> point;
};

struct SpawnPoint : ArenaPoint<BattleArenaSpawnPoint> {
  static void Describe(Schema<SpawnPoint>& schema);
};

struct BuildingPoint : ArenaPoint<BattleArenaBuildingBase> {
  static void Describe(Schema<BuildingPoint>& schema);
};

/// One enemy of an arena's list.
struct ArenaEnemy {
  static constexpr std::string_view kAnyPoint = "Random";

  static void Describe(Schema<ArenaEnemy>& schema);

  std::string enemy;  ///< A template under "Enemy/".
  std::string spawnPointIdent{kAnyPoint};
  float createDelayTime = 1;  ///< Seconds after the one before it.

  Ref<BattleArenaSpawnPoint> spawnPoint;  ///< Empty for any.
  Ref<Object> enemyObj;
};

/// A room that locks the hero in, gives him time to build, and opens when its list of enemies is dead.
class BattleArena : public Component {
public:
  static void Describe(Schema<BattleArena>& schema);

  /// Finds what the records name, once the hub's registries are filled. A record that names nothing is
  /// logged as an error and dropped.
  void PrepareArena();
  /// Does nothing for an arena that runs, is won, or is left with nobody to fight.
  void StartArena();

  void AddKilledEnemy();
  void RemoveEnemyFromBuildingsDetectors(const Object& enemy);
  int GetTargetBuildingCount(std::string_view buildingIdent) const;

  bool isWin = false;
  std::string arenaIdent;
  int startConstructionCurrency = 100;
  float timeToStart = 10;
  std::vector<SpawnPoint> spawnPoints;
  std::vector<BuildingPoint> buildingPoints;
  std::vector<ArenaEnemy> enemies;
  std::vector<std::string> arenaDoorsIdent;
  std::vector<int> arenaLampsIds;
  std::string startArenaCustomEvent, beginBattleArenaCustomEvent, victoryArenaCustomEvent;

  // Filled when the floor is prepared.
  std::vector<Ref<Door>> doors;
  std::vector<Ref<BattleArenaLight>> lights;
  std::vector<Ref<BattleArenaTrigger>> triggers;

  int spawnEnemyIndex = 0;
  int killedEnemy = 0;
  float playerGetDamage = 0;  ///< The hero adds to this while the arena runs.
  Sound musicBeforeArena;

private:
  void OnFrame() override;

  void PreparePoints(const LevelEngine& level);
  void PrepareEnemies();
  void PrepareRoom(const LevelEngine& level);
  void Report(std::string_view fault) const;

  void CountDown();
  void BeginBattle();
  void SpawnWhenDue();
  void SpawnEnemy(const ArenaEnemy& e);
  void Victory();

  std::vector<Ref<BattleArenaBuilding>> Buildings() const;
  void ShowBuildPrompts(bool shown);
  /// Silences the music, has the station speak, and then plays what suits the arena's state.
  Routine Announce(std::string voiceLine, int subtitleId);

  bool _work = false;    ///< Started and not yet won.
  bool _battle = false;  ///< The countdown is over.
  float _timeToStart = 1;
  float _timeToSpawn = 1;
  Routine _announcement;
};

}  // namespace vt
