/*
 * Applies a LevelSaveFile to the floor in the scene. RestoreFloor does the technical part
 * directly, then passes each list to RestoreEach, where the type of the record picks the overload
 * of Restore. Live objects are looked up by id, name or ident, and a record that matches nothing
 * is skipped. Several steps go one way only: an item is hidden but not shown, an enemy made dead
 * but not revived. The floor is therefore expected in its authored state.
 */
#include "game/state/audio_engine.h"
#include "game/state/battle_arena_buildings_bd.h"
#include "game/state/saves/restoring.h"
#include "game/state/saves/snapshots.h"
#include "game/world/arena/battle_arena.h"
#include "game/world/arena/battle_arena_light.h"
#include "game/world/arena/buildings/battle_arena_building.h"
#include "game/world/enemy/enemy.h"
#include "game/world/floor/game_object_layer.h"
#include "game/world/floor/level_engine.h"
#include "game/world/interact/door.h"
#include "game/world/items/game_item.h"
#include "game/world/npc/npc.h"
#include "game/world/player/player.h"
#include "game/world/player/player_movement_controller.h"
#include "runtime/animation/animator.h"
#include "runtime/core/lists.h"
#include "runtime/navigation/nav_agent.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

/// The `T` on the object of one of the hub's registries that has that id.
template <class T, class Entry>
Ref<T> KnownPlaced(const std::vector<Ref<Entry>>& registry, int objectId) {
  // Empty entries in the registry are passed over. The search ends at the first object with the
  // id, and if that object has no `T`, the record counts as unknown.
  for (const Ref<Component> entry : registry) {
    const Ref<GameObjectLayer> placed = entry ? entry->Get<GameObjectLayer>() : nullptr;
    if (placed && placed->objectId == objectId) return Known(placed->Get<T>(), ClassName<T>(), objectId);
  }
  return Known(Ref<T>{}, ClassName<T>(), objectId);
}

/// A name from a file is never taken for a path.
Ref<Object> KnownChild(const Object& group, const std::string& name) {
  // Only direct children are compared, by their whole name, so a slash in it leads nowhere. Of two
  // children with the same name the first is taken.
  for (Object& child : group.children()) {
    if (child.name == name) return child;
  }
  return Known(Ref<Object>{}, "object", name);
}

void Place(Object& object, Vec3 position, Quat rotation) {
  // An agent takes its place from its object when it is switched on.
  const Ref<NavAgent> agent = object.Get<NavAgent>();
  // Remembered so that an agent which was off before the move is still off after it.
  const bool walks = agent && agent->enabled();
  if (walks) agent->SetEnabled(false);
  object.SetPose(position, rotation);
  if (walks) agent->SetEnabled(true);
}

void Restore(LevelEngine& level, const LevelSaveFile::Technical& saved) {
  // An empty ambience in the record stands for the base colour.
  level.ChangeLevelAmbience(saved.ambience.empty() ? LevelAmbienceColor::kBase : saved.ambience, true);
  Player& hero = *Player::Instance();
  hero.SwitchFlashlight(saved.flashlight);
  hero.playerMovementController->TeleportAt(saved.heroPosition);
  hero.object().SetRotation(saved.heroRotation);

  if (saved.music == kNoIdent) return;
  AudioEngine& audio = *AudioEngine::Instance();
  // The file holds the sound's name, and it is looked up here as an ident, so the two must agree
  // for a track to be found.
  const AudioEngineClip* track = FindBy(audio.musicBD->clips, &AudioEngineClip::ident, saved.music);
  if (Known(track, "music", saved.music)) audio.PlayMusic(track->clip, false, true, 1);
}

void Restore(LevelEngine& level, const LevelSaveFile::Layer& saved) {
  // The base layer is left as it is, whatever the file says about it.
  if (saved.name == GameObjectLayer::kBaseLayer) return;
  if (Known(FindBy(level.levelLayers, &LevelLayer::layerName, saved.name), "layer", saved.name)) {
    level.SwitchLevelLayer(saved.name, saved.shown);
  }
}

void Restore(LevelEngine& level, const LevelSaveFile::Teleport& saved) {
  LevelTeleport* teleport = FindBy(level.teleports, &LevelTeleport::teleportIdent, saved.ident);
  if (Known(teleport, "teleport", saved.ident)) teleport->enabled = saved.enabled;
}

void Restore(LevelEngine& level, const LevelSaveFile::Enemy& saved) {
  const Ref<Enemy> enemy = KnownPlaced<Enemy>(level.levelEnemies, saved.objectId);
  if (!enemy) return;
  // Made dead before it is placed, so that the saved pose is the last one set.
  if (saved.dead) enemy->RestoreAsDead();
  Place(enemy->object(), saved.position, saved.rotation);
}

void Restore(LevelEngine& level, const LevelSaveFile::Interact& saved) {
  const Ref<InteractObject> usable = KnownPlaced<InteractObject>(level.levelInteracts, saved.objectId);
  if (usable && saved.used) usable->SetUsed();
}

void Restore(LevelEngine& level, const LevelSaveFile::Item& saved) {
  const Ref<GameItem> item = KnownPlaced<GameItem>(level.levelItems, saved.objectId);
  if (item && !saved.active) item->object().Hide();
}

void Restore(LevelEngine& level, const LevelSaveFile::DroppedItem& saved) {
  // The copy goes under the parent that CaptureDropped walks, so an item that is not picked up is
  // saved again next time.
  const Ref<Object> item = CopyKnownTemplate("Items", saved.name, *level.itemsFromChestsParent);
  if (!item) return;
  item->Get<GameItem>()->createdFromChest = true;
  item->SetPosition(saved.position);
  item->SetActive(saved.active);
}

void RestoreBuilding(BattleArenaBuildingBase& socket, const std::string& ident) {
  // A socket that has a building already keeps it, and kNoIdent marks one that was empty when
  // saved.
  if (socket.currBuilding || ident == kNoIdent) return;
  const BattleArenaBuildingBdItem* entry =
      FindBy(BattleArenaBuildingsBD::Instance()->buildings, &BattleArenaBuildingBdItem::ident, ident);
  if (!Known(entry, "building", ident)) return;
  socket.Build(*entry->buildingGO);
  // This relies on Build having set currBuilding. The building is stopped at once, as a battle is
  // not carried over by a save.
  socket.currBuilding->StopWork();
}

void Restore(LevelEngine& level, const LevelSaveFile::Arena& saved) {
  const Ref<Object> object = KnownChild(*level.arenasParent, saved.ident);
  if (!object) return;
  BattleArena& arena = *object->Get<BattleArena>();
  arena.isWin = saved.won;
  // An arena that was not won keeps its lights and doors as authored.
  if (saved.won) {
    for (const Ref<BattleArenaLight> light : arena.lights) light->SetGreenColor();
    for (const Ref<Door> door : arena.doors) door->OpenDoor(true);
  }
  // The shorter list decides. With 4 sockets and 3 saved names the first 3 are handled and the
  // last stays as authored; with 3 sockets and 4 names the fourth name is ignored.
  const size_t sockets = std::min(arena.buildingPoints.size(), saved.buildings.size());
  for (size_t i = 0; i < sockets; ++i) RestoreBuilding(*arena.buildingPoints[i].point, saved.buildings[i]);
}

void RestorePerson(Npc& npc, const LevelSaveFile::Person& saved) {
  npc.canInteract = saved.canInteract;
  Place(npc.object(), saved.position, saved.rotation);
  if (npc.questMarker) npc.SetActiveQuestMarker(saved.questMarker);
  if (npc.animator) npc.animator->SetTrigger(saved.animation);
  // Kept as the idle animation too, because that is the field the next save reads.
  npc.idleAnimation = saved.animation;
}

void Restore(LevelEngine& level, const LevelSaveFile::Special& saved) {
  const Ref<Object> object = KnownChild(*level.specialParent, saved.name);
  if (!object) return;
  object->SetActive(saved.active);
  // The live object decides which way is taken, not the file: a person's record is ignored if the
  // object has no Npc, and an Npc without such a record gets only its activity back.
  if (auto* special = object->As<SavedSpecialObject>())
    special->RestoreSave(saved);
  else if (const Ref<Npc> npc = object->Get<Npc>(); npc && saved.person)
    RestorePerson(*npc, *saved.person);
}

/// A fault in one object is logged, and does not cost the rest of the floor its state.
template <class Record>
void RestoreEach(LevelEngine& level, const std::vector<Record>& records) {
  // The guard is set around each record rather than the loop, so the records after a faulty one
  // are still applied.
  for (const Record& saved : records) level.Guard([&] { Restore(level, saved); });
}

void RestoreFog(const Object& fog, const std::vector<LevelSaveFile::FogTile>& tiles) {
  const int count = std::min(fog.childCount(), static_cast<int>(tiles.size()));
  for (int i = 0; i < count; ++i) {
    // Fog is only ever taken away here. A tile saved as active is not touched, and neither are
    // tiles beyond the end of the saved list.
    if (!tiles[i].active) fog.Child(i).Hide();
  }
}

}  // namespace

void RestoreFloor(const LevelSaveFile& file) {
  LevelEngine& level = *LevelEngine::Instance();
  // Unlike the lists below, this runs without a guard of its own, so an exception from it leaves
  // RestoreFloor before any list is applied.
  Restore(level, file.technical);
  RestoreEach(level, file.layers);  // First, since showing a layer brings back all that is on it.
  RestoreEach(level, file.teleports);
  RestoreEach(level, file.enemies);
  RestoreEach(level, file.interacts);
  RestoreEach(level, file.items);
  RestoreEach(level, file.droppedItems);
  RestoreEach(level, file.arenas);
  RestoreEach(level, file.specials);
  RestoreFog(*level.fogOfWarParent, file.fog);
}

}  // namespace vt
