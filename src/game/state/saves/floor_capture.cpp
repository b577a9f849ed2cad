/*
 * Takes a snapshot of the floor in play. GenerateLevelSaveData reads the live singletons and the
 * children of the floor's parent objects, fills one list of the LevelSaveFile after another and
 * returns it. The technical part comes first, because CaptureDropped borrows the hero's position
 * from it. Placed objects are recorded by the id on their GameObjectLayer, arenas by ident, story
 * objects by name, and fog tiles by their order alone.
 */
#include "game/interface/hud/game_ui.h"
#include "game/interface/windows/chest_item_selector.h"
#include "game/state/audio_engine.h"
#include "game/state/saves/snapshots.h"
#include "game/world/arena/battle_arena.h"
#include "game/world/arena/buildings/battle_arena_building.h"
#include "game/world/cameras/game_camera.h"
#include "game/world/enemy/enemy.h"
#include "game/world/floor/game_object_layer.h"
#include "game/world/floor/level_engine.h"
#include "game/world/interact/safe_object.h"
#include "game/world/items/game_item.h"
#include "game/world/items/items_chest.h"
#include "game/world/npc/npc.h"
#include "game/world/player/player.h"
#include "runtime/audio/sound_source.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

/// A battle is not saved, so neither is its music.
Sound FloorMusic(const LevelEngine& level) {
  // While an arena is current, the track it put aside stands for the floor's music, whatever the
  // source is playing.
  if (level._currArena) return level._currArena->musicBeforeArena;
  const SoundSource& source = *AudioEngine::Instance()->musicSource;
  return source.IsPlaying() ? source.clip : Sound{};
}

LevelSaveFile::Technical CaptureTechnical(const LevelEngine& level) {
  const Sound music = FloorMusic(level);
  const GameCamera& camera = *GameCamera::Instance();
  const Player& hero = *Player::Instance();
  // With no music the record holds kNoIdent, and the restore then leaves the music as it finds it.
  return {.music = music ? music.Name() : std::string(kNoIdent),
          .ambience = level.currAmbienceColorIdent,
          .flashlight = hero.flashlight->active(),
          .cameraPosition = camera.object().position(),
          .cameraType = static_cast<int>(camera.type),
          .heroPosition = hero.object().position(),
          .heroRotation = hero.object().rotation()};
}

/// Visits the children that have an id. What was spawned in play has none, and is not saved.
void ForEachPlaced(const Object& group, FunctionRef<void(int, const Object&)> visit) {
  for (const Object& child : group.children()) {
    const Ref<GameObjectLayer> placed = child.Get<GameObjectLayer>();
    // Id 0 is a valid one; a negative id counts as none.
    if (placed && placed->objectId >= 0) visit(placed->objectId, child);
  }
}

/// A chest whose choice is still open is saved shut, so that it offers the choice again.
bool IsSpent(const InteractObject& usable) {
  // Compared by address, so only the very chest that the selector has open is taken as unused.
  return usable.alreadyUsed() && &usable != GameUI::Instance()->chestItemSelector->chest.get();
}

/// A safe has sent its event and cannot be saved shut, so what it still offers is saved as if just taken.
void CaptureDropped(const LevelEngine& level, LevelSaveFile& file) {
  // The name is used on loading to find a template under "Items", so these objects must keep the
  // name of their template.
  for (const Object& item : level.itemsFromChestsParent->children()) {
    file.droppedItems.push_back({item.name, item.position(), item.active()});
  }
  for (const Object& object : level.interactParent->children()) {
    const Ref<SafeObject> safe = object.Get<SafeObject>();
    if (!safe || !safe->offering()) continue;
    // What is still in a safe has no spot of its own on the floor, so it is recorded as active at
    // the hero's position, where it can be found after loading.
    for (const Ref<GameItem> item : safe->Contents())
      file.droppedItems.push_back({item->object().name, file.technical.heroPosition, true});
  }
}

void CapturePlaced(const LevelEngine& level, LevelSaveFile& file) {
  ForEachPlaced(*level.enemiesParent, [&](int id, const Object& object) {
    if (const Ref<Enemy> enemy = object.Get<Enemy>()) {
      // Dead enemies are listed with their pose too, since an enemy missing from the list would
      // stay as authored.
      file.enemies.push_back({id, enemy->dead(), object.position(), object.rotation()});
    }
  });
  ForEachPlaced(*level.interactParent, [&](int id, const Object& object) {
    if (const Ref<InteractObject> usable = object.Get<InteractObject>()) {
      file.interacts.push_back({id, IsSpent(*usable)});
    }
  });
  ForEachPlaced(*level.itemsParent, [&](int id, const Object& item) {
    // Hidden items must be listed as well: the restore hides only what is recorded as inactive.
    file.items.push_back({id, item.active()});
  });
}

LevelSaveFile::Arena CaptureArena(const BattleArena& arena) {
  LevelSaveFile::Arena saved{arena.arenaIdent, arena.isWin};
  for (const BuildingPoint& socket : arena.buildingPoints) {
    const Ref<BattleArenaBuilding> building = socket.point->currBuilding;
    // An empty socket still gets an entry, because the restore pairs sockets and names by index.
    // Three sockets with a building in the middle one give kNoIdent, its ident, kNoIdent.
    saved.buildings.emplace_back(building ? building->ident : kNoIdent);
  }
  return saved;
}

std::optional<LevelSaveFile::Special> CaptureSpecial(const Object& object) {
  LevelSaveFile::Special saved{object.name, object.active()};
  // An object that writes its own record is not asked for an Npc, and the restore tests in the
  // same order.
  if (const auto* special = object.As<SavedSpecialObject>()) {
    special->WriteSave(saved);
  } else if (const Ref<Npc> npc = object.Get<Npc>()) {
    saved.person = {npc->ident,        npc->canInteract,  npc->idleAnimation,
                    object.position(), object.rotation(), npc->questMarker && npc->questMarker->active()};
  } else {
    // Any other object gets no record, and so keeps its authored state after loading.
    return {};
  }
  return saved;
}

}  // namespace

LevelSaveFile GenerateLevelSaveData() {
  const LevelEngine& level = *LevelEngine::Instance();
  LevelSaveFile file{CaptureTechnical(level)};
  for (const LevelLayer& layer : level.levelLayers) file.layers.push_back({layer.layerName, layer.show});
  for (const LevelTeleport& teleport : level.teleports) {
    file.teleports.push_back({teleport.teleportIdent, teleport.enabled});
  }
  CapturePlaced(level, file);
  CaptureDropped(level, file);
  for (const Object& arena : level.arenasParent->children()) {
    file.arenas.push_back(CaptureArena(*arena.Get<BattleArena>()));
  }
  for (const Object& object : level.specialParent->children()) {
    if (auto saved = CaptureSpecial(object)) file.specials.push_back(std::move(*saved));
  }
  // A tile is known only by its place among the children, so their order must be the same when the
  // file is loaded.
  for (const Object& tile : level.fogOfWarParent->children()) file.fog.push_back({tile.active()});
  return file;
}

}  // namespace vt
