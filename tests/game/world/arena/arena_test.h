/*
 * Lays a floor with one arena for the tests of battles and buildings. Lay builds it from a test's
 * own records and looks up the hero, the arena and a socket; Visit then brings the hero to a
 * trigger or a building, and Win finishes the battle. Lay must come first, and calling it again
 * replaces the floor and the refs to it.
 */
#pragma once

#include "game/world/arena/battle_arena.h"
#include "game/world/arena/battle_arena_building_base.h"
#include "game/world/enemy/monster_test.h"

namespace vt {

/// A floor with the arena "hall": a trigger south of the hero, two sockets, two spawn points, a door and a
/// lamp.
class ArenaTest : public MonsterTest {
protected:
  // Must match the position of the Trigger object in Lay.
  static constexpr Vec3 kTrigger{0, 0, -5};
  // Points at the objects Lay places: ids 1 and 2 are spawn points, 3 and 4 sockets, 5 the lamp.
  // Enemies are left for each test to add.
  static constexpr std::string_view kWholeRoom = R"(
    <spawnPoints pointIdent="west" pointObjectId="1"/> <spawnPoints pointIdent="east" pointObjectId="2"/>
    <buildingPoints pointObjectId="3"/> <buildingPoints pointObjectId="4"/>
    <arenaDoorsIdent>gate</arenaDoorsIdent> <arenaLampsIds>5</arenaLampsIds>)";

  /// `records` go inside the arena.
  void Lay(std::string_view records, float countdown = 2) {
    level = StartFloor(fmt::format(R"(
      <Edit path="ENVIRONMENT">
        <Object name="Gate" use="Environment/Door/SlidingDoor" pos="0 0 -9" Door.ident="gate"/>
        <Object name="Lamp" layer="1">
          <GameObjectLayer objectId="5"/><BoxCollider trigger="true"/><MeshView/>
          <ColorVariations targetMaterial="." colors="cyan" behaviourType="PingPong"/><OptimizationObject ColorVariations="true"/>
          <GameLight sourceLight="Light" colors="cyan" behaviourType="PingPong" behaviourSpeed="3"/>
          <Object name="Light"><Light/></Object>
        </Object>
      </Edit>
      <Edit path="OTHER">
        <Object name="West" use="Other/BattleArenaSpawnPoint" pos="-25 0 25" GameObjectLayer.objectId="1"/>
        <Object name="East" use="Other/BattleArenaSpawnPoint" pos="25 0 25" GameObjectLayer.objectId="2"/>
      </Edit>
      <Edit path="INTERACT">
        <Object name="Trigger" use="Other/BattleArenaTrigger" pos="0 0 -5" BattleArenaTrigger.arenaIdent="hall"/>
        <Object name="Socket" use="Other/BuildingBaseFloor" pos="0 0 12" GameObjectLayer.objectId="3"/>
        <Object name="WallSocket" use="Other/BuildingBaseWall" pos="-20 0 -20" GameObjectLayer.objectId="4"/>
      </Edit>
      <Edit path="ARENAS">
        <Object name="hall"><BattleArena arenaIdent="hall" timeToStart="{}">{}</BattleArena></Object>
      </Edit>)",
                                   countdown, records));
    hero = Player::Instance();
    hero->expToLevel = 1000;
    // Below zero, so that no hit on the hero is lost to chance.
    hero->evasion = -1;
    arena = level->At<BattleArena>("ARENAS/hall");
    socket = level->At<BattleArenaBuildingBase>("//Socket");
  }

  void Visit(Vec3 position) {
    MoveHero(position);
    Step(3);
  }

  /// Waits for each of the arena's enemies, and kills it.
  void Win() {
    // Enemies may arrive one by one, so the search is repeated until the arena reports its win.
    // The limit of 100 leaves room for the 60-second countdown that the building tests use.
    TimeUntil(
        [&] {
          for (const Ref<Enemy> enemy : arena->object().AllInChildren<Enemy>()) enemy->Death();
          return arena->isWin;
        },
        100);
  }

  Ref<Object> level;
  Ref<BattleArena> arena;
  Ref<BattleArenaBuildingBase> socket;
};

}  // namespace vt
