#pragma once

#include <array>

#include "game/world/arena/battle_arena.h"
#include "game/world/floor/level_records.h"
#include "game/world/npc/dialogue.h"
#include "runtime/core/xml.h"

namespace vt {

/// A group of a level that holds placed objects, and the element that stands for each of them.
struct Holder {
  std::string_view group;
  std::string_view element;
};

inline constexpr std::array<Holder, 7> kHolders{{
    {"ENVIRONMENT", "EnvironmentObject"},
    {"ROOF", "RoofObject"},
    {"ENEMY", "EnemyObject"},
    {"INTERACT", "InteractObject"},
    {"ITEMS", "ItemsObject"},
    {"LIGHT", "LightObject"},
    {"OTHER", "OtherObject"},
}};

/// A copy of a template, somewhere in a level.
struct PlacedObject {
  std::string templateName;
  Vec3 position{0};
  Vec3 euler{0};
  Vec3 scale{1};
  int objectId = -1;
  std::string layer;
  XmlElement settings;  ///< The attributes of its components, which only the template can make sense of.
};

/// What a level file keeps of a `Dialogue`.
struct DialogueRecord {
  std::string ident;
  std::array<std::vector<DialogueNode>, Dialogue::kBranchCount> branches;
};

/// What a level file keeps of a `BattleArena`.
struct ArenaRecord {
  std::string ident;
  int currency = 0;
  float timeToStart = 0;
  std::string startEvent, beginBattleEvent, victoryEvent;
  std::vector<SpawnPoint> spawnPoints;
  std::vector<BuildingPoint> buildingPoints;
  std::vector<ArenaEnemy> enemies;
  std::vector<std::string> doorIdents;
  std::vector<int> lampIds;
};

/// A level as plain records. A file that was written here reads and writes back byte for byte.
struct LevelFile {
  /// Throws `FileError` at the first mistake, a name that is no template's included.
  static LevelFile Read(const XmlElement& root);
  XmlElement Write() const;

  // Where the editor was left
  std::string createDate;
  Vec3 cameraPosition{0};
  Vec3 cameraEuler{0};
  int nextObjectId = 0;
  float editorFloorY = 0;

  std::string currentAmbience;
  std::vector<LevelLayer> layers;
  std::vector<LevelAmbienceColor> ambienceColors;

  std::array<std::vector<PlacedObject>, kHolders.size()> objects;  ///< By holder.
  std::vector<DialogueRecord> dialogues;
  std::vector<ArenaRecord> arenas;
};

}  // namespace vt
