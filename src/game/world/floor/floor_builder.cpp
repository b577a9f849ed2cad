#include "game/world/floor/floor_builder.h"

#include <algorithm>
#include <set>

#include "game/level_file/level_objects.h"
#include "game/level_file/level_project.h"
#include "game/world/floor/game_object_layer.h"
#include "game/world/floor/level_engine.h"
#include "game/world/interact/barrier.h"
#include "game/world/layers.h"
#include "runtime/core/lists.h"
#include "runtime/physics/collider.h"
#include "runtime/scene/object_reader.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scenes.h"

namespace vt {
namespace {

constexpr float kFogTileSize = 4;
/// How far round the middle of a floor piece the map has something to hide: the piece, and the wall on its
/// edge.
constexpr float kMappedRadius = 1.4f;
constexpr float kFarthestPlace = 10'000;
constexpr float kLargestScale = 100;

/// The fog and the navigation mesh would take hours to cover a piece whose scale was mistyped. The editor
/// still opens such a level, so that it can be put right.
void LeaveOutTheAbsurd(LevelFile& file, std::string_view level) {
  const auto exceeds = [](Vec3 value, float limit) {
    return glm::any(glm::greaterThan(glm::abs(value), Vec3(limit)));
  };
  for (auto& holder : file.objects) {
    std::erase_if(holder, [&](const PlacedObject& placed) {
      if (!exceeds(placed.position, kFarthestPlace) && !exceeds(placed.scale, kLargestScale)) return false;
      Log::Error("{}: {} {} is too large or too far away, and is left out", level, placed.templateName,
                 placed.objectId);
      return true;
    });
  }
}

/// Covers the ground with tiles, row by row. Saves know a tile by its place in that order, which therefore
/// depends on nothing but the ground's outline.
void LayFog(const Object& environment, Object& fog) {
  const auto cellOf = [](float metres) { return static_cast<int>(std::floor(metres / kFogTileSize)); };
  std::set<std::pair<int, int>> cells;
  for (const Object& piece : environment.children()) {
    if (piece.layer != Layer::kFloor) continue;
    const Vec3 reach = glm::abs(piece.rotation() * piece.localScale()) * kMappedRadius;
    const Vec3 low = piece.position() - reach, high = piece.position() + reach;
    for (int row = cellOf(low.z); row <= cellOf(high.z); ++row) {
      for (int column = cellOf(low.x); column <= cellOf(high.x); ++column) cells.insert({row, column});
    }
  }
  for (const auto& [row, column] : cells) {
    Object& tile = fog.Adopt(Content::Get().CopyOf("floor/FogTile"));
    tile.SetLocalPosition(Vec3(column + 0.5f, 0, row + 0.5f) * kFogTileSize);
  }
}

/// A level file read while its scene loaded. What it means is made out on the game's thread, since that
/// looks for templates.
struct ReadLevel {
  std::string level;
  XmlElement root;
};

}  // namespace

std::any FloorBuilder::ReadAhead(const XmlElement& element) {
  const std::string& level = element.Required("level");
  return std::make_shared<ReadLevel>(level, XmlElement::Load(LevelProject::Played().LevelPath(level)));
}

void FloorBuilder::Describe(Schema<FloorBuilder>& schema) {
  schema.Field<&FloorBuilder::level>("level").Children<&FloorBuilder::ReadOverride>();
}

void FloorBuilder::ReadOverride(const XmlElement& element) {
  if (element.name != "Placed") Fail("a floor builder holds only <Placed>");
  _overrides.push_back(element);
}

void FloorBuilder::OnRead() {
  const std::any aside = Scenes::Get().TakeReadAhead("FloorBuilder");
  const auto* read = std::any_cast<std::shared_ptr<ReadLevel>>(&aside);
  LevelFile file = read && (*read)->level == level ? LevelFile::Read((*read)->root)
                                                   : LevelProject::Played().LoadLevel(level);
  LeaveOutTheAbsurd(file, level);
  MakeLevelObjects(file, object());

  auto& hub = At<LevelEngine>(".");
  hub.levelLayers = file.layers;
  hub.ambienceColors = file.ambienceColors;
  hub.currAmbienceColorIdent = file.currentAmbience;
  LayFog(At("ENVIRONMENT"), *hub.fogOfWarParent);
  ApplyOverrides();

  for (const Ref<GameObjectLayer> placed : object().AllInChildren<GameObjectLayer>()) {
    const LevelLayer* layer = FindBy(file.layers, &LevelLayer::layerName, placed->currentLayer);
    if (layer && !layer->show && !placed->dontShow) placed->object().Hide();
  }
  // Only the editor needs the collider of a door that stands open.
  for (const Ref<Barrier> door : object().AllInChildren<Barrier>()) {
    if (door->DoorIsOpened()) door->Get<BoxCollider>()->SetEnabled(false);
  }
}

void FloorBuilder::ApplyOverrides() {
  const auto placed = object().AllInChildren<GameObjectLayer>();
  const auto targetOf = [&](const XmlElement& element) -> Object& {
    const int id = element.Int("id");
    const auto found = std::ranges::find_if(placed, [&](auto entry) { return entry->objectId == id; });
    if (found == placed.end()) element.Reject(fmt::format("{} has no object {}", level, id));
    return (*found)->object();
  };
  // Names come first, so that the overrides can link to each other.
  for (const XmlElement& element : _overrides) {
    if (const std::string* name = element.Find("name")) targetOf(element).name = *name;
  }
  for (XmlElement& element : std::exchange(_overrides, {})) {
    Object& target = targetOf(element);
    std::erase_if(element.attributes, [](const auto& attribute) { return attribute.name == "id"; });
    ObjectReader::Apply(element, target);
  }
}

void FloorBuilder::OnCreate() {
  LevelEngine& hub = *Get<LevelEngine>();
  hub.ChangeLevelAmbience(hub.currAmbienceColorIdent, true);
}

}  // namespace vt
