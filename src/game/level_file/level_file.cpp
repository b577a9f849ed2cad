/*
 * Maps a level project between its XML form and LevelFile. Each record has one Exchange that lists
 * its attributes for both directions. Read walks the elements in the order of the file, picks a
 * handler by name and ties child records to the last owner read. Write puts the technical and
 * global elements first, then the objects, dialogues and arenas under LevelData. A new attribute
 * needs a line in its record's Exchange, while a new kind of element needs a place in both Read
 * and Write.
 */
#include "game/level_file/level_file.h"

#include "game/level_file/attributes.h"
#include "game/level_file/resources_load_extension.h"

namespace vt {

// The attributes of each record, in the order in which they are written.

static void Exchange(Attributes attributes, PlacedObject& placed) {
  // These names also decide what ReadObject treats as common to all objects; an attribute that is
  // not listed here goes into the object's settings.
  attributes("ObjName", placed.templateName);
  attributes("posX", placed.position.x)("posY", placed.position.y)("posZ", placed.position.z);
  attributes("rotX", placed.euler.x)("rotY", placed.euler.y)("rotZ", placed.euler.z);
  attributes("sclX", placed.scale.x)("sclY", placed.scale.y)("sclZ", placed.scale.z);
  attributes("ObjId", placed.objectId)("Layer", placed.layer);
}

static void Exchange(Attributes attributes, DialogueRecord& dialogue) { attributes("Ident", dialogue.ident); }

static void Exchange(Attributes attributes, DialogueNode& node) {
  attributes("Action", node.nodeAction)("UseDelay", node.useNodeAfterTime)("isPlayer", node.isPlayer);
  attributes("OpponentIdent", node.opponentIdent)("RuText", node.ruText)("EngText", node.engText);
  attributes("MethodName", node.methodName)("MethodParameter", node.methodParameter);
  attributes("LayerName", node.layerName)("LayerShow", node.layerShow);
  // This action is a plain number, not an enum, so its range is given by hand. The upper bound is
  // exclusive, and the + 1 makes kFailQuest the highest value accepted.
  attributes.Index("QuestAction", node.questNodeAction, DialogueNode::kFailQuest + 1);
  attributes("QuestIdent", node.questIdent)("QuestProgressModificator", node.questProgressModificator);
}

static void Exchange(Attributes attributes, ArenaRecord& arena) {
  attributes("Ident", arena.ident)("Currency", arena.currency)("Time", arena.timeToStart);
  attributes("StartEvent", arena.startEvent)("BeginBattleEvent", arena.beginBattleEvent);
  attributes("VictoryEvent", arena.victoryEvent);
}

// Spawn points and building points share this list. The constraint admits only records with a
// `pointObjectId`, so another record without an Exchange of its own does not end up here by
// accident.
template <class Point>
requires requires(Point point) { point.pointObjectId; }
static void Exchange(Attributes attributes, Point& point) {
  attributes("PointIdent", point.pointIdent)("PointObjectId", point.pointObjectId);
}

static void Exchange(Attributes attributes, ArenaEnemy& enemy) {
  attributes("EnemyName", enemy.enemy)("EnemySpawnPoint", enemy.spawnPointIdent);
  attributes("EnemyCreateTime", enemy.createDelayTime);
}

namespace {

// The position of a name is the number of its branch, for reading and writing alike. Both loops
// run up to Dialogue::kBranchCount, so the table needs an entry for each branch.
constexpr std::string_view kNodeElements[] = {"DialogueNode", "RepeatDialogueNode", "ThirdBranchNode"};

void ExchangeTechnical(Attributes attributes, LevelFile& level) {
  attributes("CreateDate", level.createDate)("CameraPos", level.cameraPosition)("CameraRot",
                                                                                level.cameraEuler);
  attributes("CreateObjID", level.nextObjectId)("DummyFloorY", level.editorFloorY);
  attributes("CurrAmbience", level.currentAmbience);
}

/// A list kept in one element: its length, then two attributes an entry, each ending in the entry's number.
template <class Entry, class Second>
void ExchangePairs(Attributes& attributes, std::string_view countName, std::vector<Entry>& list,
                   std::string_view firstName, std::string Entry::*first, std::string_view secondName,
                   Second Entry::*second) {
  constexpr int kLongestList = 10'000;
  // When writing, this is the length that goes into the file, and the resize below changes
  // nothing. When reading, it is replaced by the number from the file.
  int count = static_cast<int>(list.size());
  // Accepts lengths from 0 to 9,999. The check stands before the resize, so an absurd length in a
  // file is rejected before memory is taken for it.
  attributes.Index(countName, count, kLongestList);
  list.resize(count);
  // Two layers, for example, give LayersCount="2" with LayerName0, LayerShow0, LayerName1 and
  // LayerShow1.
  for (int i = 0; i < count; ++i)
    attributes(fmt::format("{}{}", firstName, i), list[i].*first)(fmt::format("{}{}", secondName, i),
                                                                  list[i].*second);
}

void ExchangeGlobal(Attributes attributes, LevelFile& level) {
  // A file without this count leaves the layers as they were in the new LevelFile. The ambience
  // colours have no such exception, so their count must be present.
  if (attributes.Has("LayersCount")) {
    ExchangePairs(attributes, "LayersCount", level.layers, "LayerName", &LevelLayer::layerName, "LayerShow",
                  &LevelLayer::show);
  }
  ExchangePairs(attributes, "AmbienceColorsCount", level.ambienceColors, "ColorIdent",
                &LevelAmbienceColor::colorIdent, "Color", &LevelAmbienceColor::color);
}

void ReadObject(const XmlElement& element, std::vector<PlacedObject>& objects) {
  PlacedObject& placed = ReadRecord(element, objects);
  if (!ResourcesLoadExtension::Load(placed.templateName))
    Fail("there is no template \"{}\"", placed.templateName);

  // Writes a default object once to learn the names of the common attributes from Exchange itself,
  // so there is no second list to keep in step. Only the names matter, not the values.
  static const XmlElement common = [] {
    XmlElement parent;
    // The lambda returns by value, which copies the element out before `parent`, its owner, is
    // destroyed.
    return WriteRecord(parent, {}, PlacedObject{});
  }();
  placed.settings = {.name = element.name, .file = element.file, .line = element.line};
  // An element with ObjName, posX and one foreign attribute leaves only the foreign one in the
  // settings. Write sets these after the common ones, so without the filter it would set the old
  // position from the file again after the current one.
  for (const XmlElement::Attribute& attribute : element.attributes) {
    if (!common.Find(attribute.name)) placed.settings.attributes.push_back(attribute);
  }
}

// Takes any element and passes over names it does not know, so Read can hand it everything.
// Points, doors, lights and enemies go to the last arena read; one that comes before the first
// arena is rejected by OwnerOf.
void ReadArenaPart(const XmlElement& element, std::vector<ArenaRecord>& arenas) {
  if (element.name == "BattleArena") ReadRecord(element, arenas);
  if (element.name == "SpawnPoint") ReadRecord(element, OwnerOf(element, arenas).spawnPoints);
  if (element.name == "BuildingPoint") ReadRecord(element, OwnerOf(element, arenas).buildingPoints);
  if (element.name == "Door") OwnerOf(element, arenas).doorIdents.push_back(element.Text("DoorIdent"));
  if (element.name == "Light") OwnerOf(element, arenas).lampIds.push_back(element.Int("LightObjectId"));
  if (element.name == "ArenaEnemy") {
    const std::string& name = ReadRecord(element, OwnerOf(element, arenas).enemies).enemy;
    if (!ResourcesLoadExtension::LoadFrom(ResourcesLoadExtension::kEnemyFolder, name))
      Fail("there is no enemy \"{}\"", name);
  }
}

void WriteArena(XmlElement& parent, const ArenaRecord& arena) {
  // WriteRecord works on a copy of the arena, because Exchange needs a record it may change. Only
  // the arena's own attributes are written by it; its lists follow as nested elements, which Read
  // meets after this one and so returns to the same arena.
  XmlElement& element = WriteRecord(parent, "BattleArena", arena);
  for (const SpawnPoint& point : arena.spawnPoints) WriteRecord(element, "SpawnPoint", point);
  for (const BuildingPoint& point : arena.buildingPoints) WriteRecord(element, "BuildingPoint", point);
  for (const ArenaEnemy& enemy : arena.enemies) WriteRecord(element, "ArenaEnemy", enemy);
  for (const std::string& ident : arena.doorIdents) element.Add("Door").Set("DoorIdent", ident);
  for (const int id : arena.lampIds) element.Add("Light").Set("LightObjectId", AttributeText(id));
}

}  // namespace

LevelFile LevelFile::Read(const XmlElement& root) {
  LevelFile level;
  // Elements are recognised by name alone, wherever they are nested. LevelData itself matches
  // nothing here and serves only as a container.
  VisitElements(root, "LEVEL", [&](const XmlElement& element) {
    if (element.name == "Technical") ExchangeTechnical(Attributes::Reading(element), level);
    if (element.name == "LevelGlobal") ExchangeGlobal(Attributes::Reading(element), level);
    for (size_t i = 0; i < kHolders.size(); ++i) {
      // An object's list is found by its holder's number. Write uses the same pairing, so objects
      // return to the list they came from.
      if (element.name == kHolders[i].element) ReadObject(element, level.objects[i]);
    }
    if (element.name == "Dialogue") ReadRecord(element, level.dialogues);
    for (int i = 0; i < Dialogue::kBranchCount; ++i) {
      if (element.name == kNodeElements[i])
        ReadRecord(element, OwnerOf(element, level.dialogues).branches[i]);
    }
    ReadArenaPart(element, level.arenas);
  });
  return level;
}

XmlElement LevelFile::Write() const {
  XmlElement root{.name = "LEVEL"};
  // Write is const, but the exchange functions need a level they may change, so they get a copy of
  // the header values alone, without the objects, dialogues and arenas. The values are matched by
  // position and must follow the order in which LevelFile declares its members.
  LevelFile header{createDate,   cameraPosition,  cameraEuler, nextObjectId,
                   editorFloorY, currentAmbience, layers,      ambienceColors};
  ExchangeTechnical(Attributes::Writing(root.Add("Technical")), header);
  ExchangeGlobal(Attributes::Writing(root.Add("LevelGlobal")), header);

  XmlElement& data = root.Add("LevelData");
  for (size_t i = 0; i < kHolders.size(); ++i) {
    for (const PlacedObject& placed : objects[i]) {
      XmlElement& element = WriteRecord(data, kHolders[i].element, placed);
      for (const auto& [name, value] : placed.settings.attributes) element.Set(name, value);
    }
  }
  for (const DialogueRecord& dialogue : dialogues) {
    XmlElement& element = WriteRecord(data, "Dialogue", dialogue);
    // Nodes go out branch by branch. If a file mixed the branches of a dialogue, that mixture is
    // lost, but the order within each branch stays.
    for (int i = 0; i < Dialogue::kBranchCount; ++i) {
      for (const DialogueNode& node : dialogue.branches[i]) WriteRecord(element, kNodeElements[i], node);
    }
  }
  for (const ArenaRecord& arena : arenas) WriteArena(data, arena);
  return root;
}

}  // namespace vt
