/*
 * Fills the statistics panel by counting the children of the level's holders. Enemies are counted
 * by number of children, the rest by component and, where needed, by type. The rows are found by
 * name, so the strings here must match the panel.
 */
#include "editor/frame/level_info.h"

#include "game/world/floor/level_engine.h"
#include "game/world/interact/game_trigger.h"
#include "game/world/interact/teleport.h"
#include "game/world/items/game_item.h"
#include "game/world/items/items_chest.h"
#include "runtime/core/strings.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

using Kind = GameItem::ItemType;

constexpr std::pair<std::string_view, Kind> kItemRows[] = {
    {"Credits", Kind::Credit},
    {"Z", Kind::ZPoint},
    {"Tools", Kind::Spares},
    {"HP", Kind::Health},
    {"MP", Kind::Energy},
    {"ARMOR", Kind::Armor},
    {"AMMO_PISTOL", Kind::PistolAmmo},
    {"AMMO_SHOTGUN", Kind::ShotgunAmmo},
    {"AMMO_AUTOMAT", Kind::AutomatAmmo},
};

/// How many children of a holder have a `T` that passes the test.
template <class T>
int Count(
    const Object& holder, FunctionRef<bool(const T&)> test = [](const T&) { return true; }) {
  int count = 0;
  for (const Object& child : holder.children()) {
    // Only direct children are looked at, and each adds one at most; a child without the component
    // is passed over.
    if (const T* component = child.As<T>(); component && test(*component)) ++count;
  }
  return count;
}

}  // namespace

void FillLevelInfo(const Object& panel, const LevelEngine& level) {
  const auto show = [&](std::string_view row, int count) {
    panel.At(row).At<Text>("_value").text = ToText(count);
  };
  const Object& interact = *level.interactParent;
  // Every child of this holder counts, whatever its components.
  show("Enemies", level.enemiesParent->childCount());
  show("Secrets", Count<GameTrigger>(
                      interact, [](const GameTrigger& it) { return it.type == GameTrigger::Type::Secret; }));
  show("Teleports", Count<Teleport>(interact));
  show("ITEMS_CHESTS", Count<ItemsChest>(interact));
  // The holder is walked once for each row. Items of a type that has no row here are left out.
  for (const auto& row : kItemRows)
    show(row.first,
         Count<GameItem>(*level.itemsParent, [&](const GameItem& it) { return it.itemType == row.second; }));
}

}  // namespace vt
