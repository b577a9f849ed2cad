/*
 * Collects a floor's objects into the hub's registries, then runs the prepare step of four kinds
 * of component. The registries come first, so that a prepare step can already look objects up
 * through the hub.
 */
#include "game/world/floor/floor_preparation.h"

#include "game/world/arena/battle_arena.h"
#include "game/world/cameras/camera_switcher.h"
#include "game/world/floor/game_object_layer.h"
#include "game/world/floor/level_engine.h"
#include "game/world/interact/door.h"
#include "game/world/interact/interact_object.h"
#include "game/world/items/game_item.h"
#include "game/world/npc/dialogue.h"
#include "runtime/scene/object.h"

namespace vt {
namespace {

template <class T>
std::vector<Ref<T>> OnChildren(const Object& group) {
  std::vector<Ref<T>> found;
  for (const Object& child : group.children()) {
    // Only direct children of the group are looked at, and those without the component are
    // skipped, so the list can be shorter than the group.
    if (const Ref<T> component = child.Get<T>()) found.push_back(component);
  }
  return found;
}

template <class T>
void PrepareAll(const Object& root, void (T::*prepare)()) {
  // Calling through the member pointer still dispatches virtually, so a subclass's own
  // PrepareObject is the one that runs.
  for (const Ref<T> component : root.AllInChildren<T>()) component->Guard([&] { ((*component).*prepare)(); });
}

}  // namespace

void PrepareFloor(LevelEngine& hub) {
  const Object& root = hub.object();
  hub.levelObjects = root.AllInChildren<GameObjectLayer>();
  hub.levelDoors = root.AllInChildren<Door>();
  hub.levelEnemies = OnChildren<GameObjectLayer>(*hub.enemiesParent);
  hub.levelInteracts = OnChildren<InteractObject>(*hub.interactParent);
  hub.levelItems = OnChildren<GameItem>(*hub.itemsParent);

  PrepareAll(root, &InteractObject::PrepareObject);
  PrepareAll(root, &Dialogue::PrepareDialogue);
  PrepareAll(root, &CameraSwitcher::PrepareSwitcher);
  PrepareAll(root, &BattleArena::PrepareArena);
}

}  // namespace vt
