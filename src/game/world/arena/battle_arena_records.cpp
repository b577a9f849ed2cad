// What an arena is authored as, and how its records find the objects of the floor.
#include "game/world/arena/battle_arena.h"
#include "game/world/arena/battle_arena_building_base.h"
#include "game/world/arena/battle_arena_light.h"
#include "game/world/arena/battle_arena_spawn_point.h"
#include "game/world/enemy/enemy.h"
#include "game/world/floor/level_engine.h"
#include "game/world/interact/door.h"
#include "game/world/props/color_variations.h"
#include "runtime/core/lists.h"
#include "runtime/scene/scene.h"

namespace vt {

namespace {

// One template serves both kinds of point, as they inherit the same two fields. `point` is not
// described, because PreparePoints finds it from the id.
template <class Point>
void DescribePoint(Schema<Point>& schema) {
  schema.template Field<&Point::pointIdent>("pointIdent")
      .template Field<&Point::pointObjectId>("pointObjectId");
}

// Comes back empty both for an unknown id and for an object that lacks the wanted component, so
// callers need a single test.
template <class T>
Ref<T> FindPlaced(const LevelEngine& level, int objectId) {
  const Ref<Object> placed = level.FindObject(objectId);
  return placed ? placed->Get<T>() : Ref<T>{};
}

Ref<Object> FindEnemyTemplate(std::string_view enemy) {
  const std::string name = fmt::format("Enemy/{}", enemy);
  // Asked first, so that an unknown name gives an empty result and Template is called only for
  // names that exist.
  if (!Content::Get().HasTemplate(name)) return {};
  Object& found = Content::Get().Template(name);
  // A template without an `Enemy` component is refused as well, although its name was found.
  return found.Get<Enemy>() ? &found : nullptr;
}

}  // namespace

void SpawnPoint::Describe(Schema<SpawnPoint>& schema) { DescribePoint(schema); }

void BuildingPoint::Describe(Schema<BuildingPoint>& schema) { DescribePoint(schema); }

void ArenaEnemy::Describe(Schema<ArenaEnemy>& schema) {
  schema.Field<&ArenaEnemy::enemy>("enemy").Field<&ArenaEnemy::spawnPointIdent>("spawnPointIdent");
  schema.Field<&ArenaEnemy::createDelayTime>("createDelayTime");
}

void BattleArena::Describe(Schema<BattleArena>& schema) {
  schema.Field<&BattleArena::isWin>("isWin").Field<&BattleArena::arenaIdent>("arenaIdent");
  schema.Field<&BattleArena::startConstructionCurrency>("startConstructionCurrency");
  schema.Field<&BattleArena::timeToStart>("timeToStart").Field<&BattleArena::enemies>("enemies");
  schema.Field<&BattleArena::spawnPoints>("spawnPoints")
      .Field<&BattleArena::buildingPoints>("buildingPoints");
  schema.Field<&BattleArena::arenaDoorsIdent>("arenaDoorsIdent")
      .Field<&BattleArena::arenaLampsIds>("arenaLampsIds");
  schema.Field<&BattleArena::startArenaCustomEvent>("startArenaCustomEvent");
  schema.Field<&BattleArena::beginBattleArenaCustomEvent>("beginBattleArenaCustomEvent");
  schema.Field<&BattleArena::victoryArenaCustomEvent>("victoryArenaCustomEvent");
  // The progress of a fight is described along with the authored data. The timers are not, nor are
  // the doors and lights, which PrepareRoom finds by their idents and ids.
  schema.Field<&BattleArena::_work>("_work").Field<&BattleArena::_battle>("_battle");
  schema.Field<&BattleArena::spawnEnemyIndex>("spawnEnemyIndex")
      .Field<&BattleArena::killedEnemy>("killedEnemy");
  schema.Method<&BattleArena::StartArena>("StartArena");
}

void BattleArena::PrepareArena() {
  // The arena has to sit below the level's engine in the scene, since the result is dereferenced
  // at once.
  const LevelEngine& level = *object().GetInParents<LevelEngine>();
  // The points come first, because PrepareEnemies searches the spawn points that are left and
  // copies their references.
  PreparePoints(level);
  PrepareEnemies();
  PrepareRoom(level);
  if (spawnPoints.empty()) Report("no spawn point");
  if (enemies.empty()) Report("no enemy");
  // Nothing is undone here; StartArena makes the same test and refuses to start such an arena.
  if (spawnPoints.empty() || enemies.empty()) return;
  Log::Info("Arena: {} - Prepared Succesfull [SP: {} | E: {}]", arenaIdent, spawnPoints.size(),
            enemies.size());
}

void BattleArena::PreparePoints(const LevelEngine& level) {
  // Works on either list: `Point::Placed` names the component that the object with that id must
  // have.
  const auto resolve = [&]<class Point>(std::vector<Point>& records, std::string_view kind) {
    for (Point& record : records) {
      record.point = FindPlaced<typename Point::Placed>(level, record.pointObjectId);
      if (!record.point) Report(fmt::format("object {} is not a {}", record.pointObjectId, kind));
    }
    // Erased after the loop, so that every bad record is reported first and the loop does not
    // change the list it walks.
    std::erase_if(records, [](const Point& record) { return !record.point; });
  };
  resolve(spawnPoints, "spawn point");
  resolve(buildingPoints, "building socket");
  // Runs after the erasing, so `point` is set in each record it meets.
  for (const SpawnPoint& record : spawnPoints) record.point->Prepare(*this);
}

void BattleArena::PrepareEnemies() {
  for (ArenaEnemy& entry : enemies) {
    entry.enemyObj = FindEnemyTemplate(entry.enemy);
    if (!entry.enemyObj) Report(fmt::format("\"{}\" is not an enemy", entry.enemy));
    // The entry keeps an empty `spawnPoint`, which makes SpawnEnemy pick one when its turn comes.
    if (entry.spawnPointIdent == ArenaEnemy::kAnyPoint) continue;
    // Searches only the points that were resolved. An entry that names a dropped one stays in the
    // fight and comes from a random point.
    if (const SpawnPoint* record = FindBy(spawnPoints, &SpawnPoint::pointIdent, entry.spawnPointIdent))
      entry.spawnPoint = record->point;
    else
      Log::Warning("Arena: {} - no spawn point \"{}\"; any will do", arenaIdent, entry.spawnPointIdent);
  }
  // Victory counts kills against the length of this list, so an entry that cannot spawn has to go:
  // of five entries with one unknown name, four are left and four kills win.
  std::erase_if(enemies, [](const ArenaEnemy& entry) { return !entry.enemyObj; });
}

void BattleArena::PrepareRoom(const LevelEngine& level) {
  for (const std::string& ident : arenaDoorsIdent) {
    // A door that is not found is reported and left out, and the other doors are still added.
    if (const Ref<Door>* door = FindBy(level.levelDoors, &Door::ident, ident))
      doors.push_back(*door);
    else
      Report(fmt::format("no door \"{}\"", ident));
  }
  for (const int id : arenaLampsIds) {
    // Tried first because arenas can share a lamp: once it has been taken over, its
    // `ColorVariations` is gone and the second lookup would find nothing. Prepare is not repeated
    // for it.
    if (const auto taken = FindPlaced<BattleArenaLight>(level, id)) {
      lights.push_back(taken);
    } else if (const auto lamp = FindPlaced<ColorVariations>(level, id)) {
      // The new component joins the lamp's own object, where Prepare then finds the
      // `ColorVariations` that it replaces.
      lights.push_back(lamp->object().Add<BattleArenaLight>());
      lights.back()->Prepare();
    } else {
      Report(fmt::format("object {} is not a lamp", id));
    }
  }
}

void BattleArena::Report(std::string_view fault) const { Log::Error("Arena: {} - {}", arenaIdent, fault); }

}  // namespace vt
