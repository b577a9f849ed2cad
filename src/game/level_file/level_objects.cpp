/*
 * Turns the records of a level into live objects and live objects back into records. LevelMaker
 * walks the level with two counters, _holder for the list and _index for the place in it; MakeNext
 * builds the piece they point at, stores it with its group's name and moves on, and Take hands
 * over the result. MakeLevelObjects runs that walk to its end, while RecordLevelObjects goes from
 * the groups under a root back to the lists. The level must outlive its maker, which holds only a
 * reference.
 */
#include "game/level_file/level_objects.h"

#include "game/level_file/object_settings.h"
#include "game/level_file/resources_load_extension.h"
#include "game/world/floor/game_object_layer.h"
#include "runtime/scene/schema.h"

namespace vt {
namespace {

constexpr std::string_view kDialogues = "DIALOGUES";
constexpr std::string_view kArenas = "ARENAS";

std::unique_ptr<Object> LoadObject(const PlacedObject& placed) {
  auto object = ResourcesLoadExtension::Load(placed.templateName)->Copy();
  object->SetLocalPosition(placed.position);
  object->SetLocalEuler(placed.euler);
  object->SetLocalScale(placed.scale);
  placed.settings.Reading([&] {
    auto& identity = object->At<GameObjectLayer>(".");
    identity.objectId = placed.objectId;
    identity.currentLayer = placed.layer;
  });
  // Comes after the transform, because a DocumentObject's settings place its camera with
  // SetPosition, not SetLocalPosition; moving the object afterwards would carry a child camera
  // away.
  LoadObjectSettings(*object, placed.settings);
  return object;
}

std::unique_ptr<Object> Make(const DialogueRecord& record) {
  auto object = std::make_unique<Object>(record.ident);
  auto& dialogue = object->Add<Dialogue>();
  dialogue.ident = record.ident;
  for (int i = 0; i < Dialogue::kBranchCount; ++i) dialogue.Branch(i) = record.branches[i];
  return object;
}

/// An arena's members in the order of an `ArenaRecord`'s.
auto StoredMembers(BattleArena& arena) {
  // The tuple holds references, so it serves both to fill an arena and to read one. Swapping two
  // members of the same type, such as two of the event names, would still compile but mix up their
  // values.
  return std::tie(arena.arenaIdent, arena.startConstructionCurrency, arena.timeToStart,
                  arena.startArenaCustomEvent, arena.beginBattleArenaCustomEvent,
                  arena.victoryArenaCustomEvent, arena.spawnPoints, arena.buildingPoints, arena.enemies,
                  arena.arenaDoorsIdent, arena.arenaLampsIds);
}

std::unique_ptr<Object> Make(const ArenaRecord& record) {
  auto object = std::make_unique<Object>(record.ident);
  StoredMembers(object->Add<BattleArena>()) =
      std::tie(record.ident, record.currency, record.timeToStart, record.startEvent, record.beginBattleEvent,
               record.victoryEvent, record.spawnPoints, record.buildingPoints, record.enemies,
               record.doorIdents, record.lampIds);
  return object;
}

PlacedObject Record(Object& object) {
  const auto& identity = object.At<GameObjectLayer>(".");
  return {object.name,       object.position(),     SteadyAngles(object.euler()), object.localScale(),
          identity.objectId, identity.currentLayer, SaveObjectSettings(object)};
}

}  // namespace

std::size_t LevelMaker::Count() const {
  std::size_t count = _level.dialogues.size() + _level.arenas.size();
  for (const auto& holder : _level.objects) count += holder.size();
  return count;
}

/// So that the next piece is always there to name.
void LevelMaker::SkipEmpty() {
  // Lists 0 to 6 are the holders, 7 the dialogues and 8 the arenas. If ENVIRONMENT is empty and
  // ROOF is not, the walk starts at _holder 1; after the last arena _holder becomes 9 and Done()
  // holds.
  const auto size = [&](std::size_t holder) {
    if (holder < kHolders.size()) return _level.objects[holder].size();
    return holder == kHolders.size() ? _level.dialogues.size() : _level.arenas.size();
  };
  while (!Done() && _index >= size(_holder)) ++_holder, _index = 0;
}

std::string_view LevelMaker::NextElement() const {
  if (_holder < kHolders.size()) return kHolders[_holder].element;
  return _holder == kHolders.size() ? "Dialogue" : "BattleArena";
}

std::string_view LevelMaker::NextTemplate() const {
  return _holder < kHolders.size() ? std::string_view(_level.objects[_holder][_index].templateName) : "";
}

// Must not be called once Done() holds, as there is no record left to index. If making the piece
// throws, the counters have not moved yet.
void LevelMaker::MakeNext() {
  if (_holder < kHolders.size()) {
    _made.emplace_back(kHolders[_holder].group, LoadObject(_level.objects[_holder][_index]));
  } else if (_holder == kHolders.size()) {
    _made.emplace_back(kDialogues, Make(_level.dialogues[_index]));
  } else {
    _made.emplace_back(kArenas, Make(_level.arenas[_index]));
  }
  ++_index;
  SkipEmpty();
}

LevelObjects MakeLevelObjects(const LevelFile& level) {
  LevelMaker maker(level);
  while (!maker.Done()) maker.MakeNext();
  return maker.Take();
}

void MakeLevelObjects(const LevelFile& level, Object& root) {
  // The whole list is made before the first Adopt, so a bad attribute throws while root is still
  // untouched.
  for (auto& [group, object] : MakeLevelObjects(level)) root.At(group).Adopt(std::move(object));
}

void RecordLevelObjects(const Object& root, LevelFile& level) {
  for (size_t i = 0; i < kHolders.size(); ++i) {
    level.objects[i].clear();
    for (Object& object : root.At(kHolders[i].group).children()) level.objects[i].push_back(Record(object));
  }
  level.dialogues.clear();
  // Names branches 0 to 2 one by one; with a greater kBranchCount, the further branches would be
  // recorded empty.
  for (const Ref<Dialogue> dialogue : root.At(kDialogues).AllInChildren<Dialogue>())
    level.dialogues.push_back(
        {dialogue->ident, {dialogue->Branch(0), dialogue->Branch(1), dialogue->Branch(2)}});
  level.arenas.clear();
  for (const Ref<BattleArena> arena : root.At(kArenas).AllInChildren<BattleArena>())
    level.arenas.push_back(
        std::apply([](auto&... members) { return ArenaRecord{members...}; }, StoredMembers(*arena)));
}

Vec3 SteadyAngles(Vec3 euler) {
  constexpr double kStepsPerDegree = 100;
  for (int axis = 0; axis < 3; ++axis) {
    // Rounds to hundredths of a degree before folding: 359.999 becomes 360 and then 0, while
    // folding first would leave 360.
    const double rounded = std::round(euler[axis] * kStepsPerDegree) / kStepsPerDegree;
    euler[axis] = static_cast<float>(std::abs(std::fmod(rounded, 360)));
  }
  return euler;
}

}  // namespace vt
