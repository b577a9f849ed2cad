/*
 * Ties the fields of a floor's record to their names in the save document. One Exchange serves
 * both directions, filling the fields on reading and writing them out otherwise, so a name is
 * given in a single place. The names are the file format, and changing one cuts off existing
 * saves. Only where the directions differ does the code ask reading().
 */
#include "game/state/saves/level_save_file.h"

#include <algorithm>

namespace vt {

void LevelSaveFile::Exchange(SaveDocument& document) {
  document.One("Technical", technical);
  document.Each("Layers", "Layer", layers);
  document.Each("Teleports", "Teleport", teleports);
  document.Each("Enemies", "Enemy", enemies);
  document.Each("Interacts", "InteractObject", interacts);
  document.Each("Items", "Item", items);
  document.Each("ItemsFromChests", "ItemFromChest", droppedItems);
  document.Each("BattleArenas", "BattleArena", arenas);
  document.Each("Special", "SpecialObject", specials);
  document.Each("FogOfWar", "FogOfWarTile", fog);
}

void LevelSaveFile::Technical::Exchange(SaveValues values) {
  values("Music", music)("Ambience", ambience).Required("FlashlightActive", flashlight);
  // Skipped on reading, so a file without the camera's entries still loads.
  if (!values.reading()) values.Required("CameraPos", cameraPosition)("CameraType", cameraType);
  values.Required("PlayerPos", heroPosition).Required("PlayerRot", heroRotation);
}

void LevelSaveFile::Layer::Exchange(SaveValues values) {
  values.Required("LayerName", name).Required("Show", shown);
}

void LevelSaveFile::Teleport::Exchange(SaveValues values) {
  values.Required("Ident", ident).Required("Enabled", enabled);
}

void LevelSaveFile::Enemy::Exchange(SaveValues values) {
  values.Required("ObjectID", objectId).Required("IsDead", dead);
  values.Required("Pos", position).Required("Rot", rotation);
}

void LevelSaveFile::Interact::Exchange(SaveValues values) {
  values.Required("ObjectID", objectId).Required("Used", used);
}

void LevelSaveFile::Item::Exchange(SaveValues values) {
  values.Required("ObjectID", objectId).Required("IsActive", active);
}

void LevelSaveFile::DroppedItem::Exchange(SaveValues values) {
  values.Required("ObjName", name).Required("Pos", position).Required("IsActive", active);
}

void LevelSaveFile::Arena::Exchange(SaveValues values) {
  const auto socket = [](size_t index) { return fmt::format("BuildingPoint{}", index); };
  values.Required("Ident", ident).Required("IsWin", won);
  // The number of sockets is found by probing BuildingPoint0, BuildingPoint1 and so on until a
  // name is missing. A file with 0, 1 and 3 therefore gives two buildings. The written
  // BuildingsPoints count is not used for this.
  if (values.reading()) {
    while (values.Has(socket(buildings.size()))) buildings.emplace_back();
  } else {
    int count = static_cast<int>(buildings.size());
    values("BuildingsPoints", count);
  }
  for (size_t i = 0; i < buildings.size(); ++i) values(socket(i), buildings[i]);
}

void LevelSaveFile::Special::Exchange(SaveValues values) {
  constexpr std::string_view kTerminal = "InteractObject", kPerson = "NPC";
  std::optional<std::string> component;
  // On writing, the component follows from what the record holds, and a terminal goes before a
  // person. On reading both are still empty, so the value comes from the file.
  if (used || person) component = used ? kTerminal : kPerson;
  values.Required("GoName", name).Required("GoActive", active)("Component", component);

  // The object's own component decides what is restored, and a file written by hand may not name it.
  const auto given = [&](std::initializer_list<std::string_view> names) {
    // Only a file being read that names no component is judged by its entries. One of them is
    // enough: with just a "Pos" the object counts as a person, and "Rot" and "QuestMarker" are
    // then asked for as well.
    return values.reading() && !component &&
           std::ranges::any_of(names, [&](auto n) { return values.Has(n); });
  };
  // On reading, emplace makes the value that is read into; on writing, the one already there is
  // used.
  if (component == kTerminal || given({"Used"})) values.Required("Used", used ? *used : used.emplace());
  if (component == kPerson || given({"Pos", "Rot", "QuestMarker"})) {
    Person& npc = person ? *person : person.emplace(Person{});
    values("Ident", npc.ident)("CanInteract", npc.canInteract)("Animation", npc.animation);
    values.Required("Pos", npc.position)
        .Required("Rot", npc.rotation)
        .Required("QuestMarker", npc.questMarker);
  }
  // Kept outside the component tests, since the objects that have these values may be neither a
  // terminal nor a person.
  values("IsDestroyed", destroyed);
  values("FromElevatorToHubActive", fromElevatorToHub)("FromHubToFirstMonitorActive", fromHubToFirstMonitor);
}

void LevelSaveFile::FogTile::Exchange(SaveValues values) { values.Required("Active", active); }

}  // namespace vt
