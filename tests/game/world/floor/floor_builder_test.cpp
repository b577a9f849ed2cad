/*
 * Checks that the floor builder turns a level file into a working floor: objects are registered,
 * paths can be found, fog covers the ground, and changes made by the scene are applied. Most tests
 * build "TestDrom" and look at the result through the level engine or by path. The expected totals
 * come partly from the same file, read separately, and partly from fixed numbers that must be kept
 * in step with the level's content.
 */
#include "game/level_file/level_project.h"
#include "game/state/bag.h"
#include "game/state/global_vars.h"
#include "game/world/enemy/enemy.h"
#include "game/world/floor/game_object_layer.h"
#include "game/world/floor/level_engine.h"
#include "game/world/interact/door.h"
#include "game/world/items/game_item.h"
#include "game/world/optimisation/optimization_component.h"
#include "runtime/navigation/nav_agent.h"
#include "runtime/navigation/navigation.h"
#include "runtime/physics/collider.h"
#include "runtime/render/render_scene.h"
#include "support/game_test.h"

namespace vt {
namespace {

// The id that the level file gives to a door that starts open; it has to follow the file if the
// door is replaced.
constexpr int kOpenDoorId = 83;

using BuiltFloor = GameTest;

TEST_F(BuiltFloor, IsRegisteredPreparedAndWalkable) {
  Object& level = StartFloor(R"(<FloorBuilder level="TestDrom"/>)");
  const LevelEngine& hub = *LevelEngine::Instance();
  const LevelFile file = LevelProject::Packed().LoadLevel("TestDrom");

  size_t placed = 0;
  // The file keeps its objects in several holders, while the engine keeps them in one list, so the
  // sizes are added up.
  for (const auto& holder : file.objects) placed += holder.size();
  EXPECT_EQ(hub.levelObjects.size(), placed);
  EXPECT_EQ(hub.levelEnemies.size(), level.At("ENEMY").childCount());
  EXPECT_EQ(hub.levelInteracts.size(), level.At("INTERACT").childCount());
  EXPECT_EQ(hub.levelItems.size(), level.At("ITEMS").childCount());
  EXPECT_EQ(hub.teleports.size(), 2);
  EXPECT_EQ(hub.secretsCount, 1);
  EXPECT_EQ(level.At<BattleArena>("ARENAS/range").doors.size(), 2);
  EXPECT_EQ(RenderScene::Get().ambient, file.ambienceColors.front().color);

  // An open door must neither collide nor cut the navigation, which the path across it checks
  // next.
  EXPECT_FALSE(hub.FindObject(kOpenDoorId)->Get<BoxCollider>()->enabled());
  EXPECT_TRUE(Navigation::FindPath({0, 0, 37}, {0, 0, 43}).complete) << "through an open door";
  // One start for the stairs and one for the ramp, both leading to the same point at height 1. The
  // last corner proves arrival, and at most three corners rule out a detour.
  for (const Vec3 foot : {Vec3(19, 0, 17), Vec3(23, 0, 23)}) {
    const auto path = Navigation::FindPath(foot, {23, 1, 17});
    EXPECT_THAT(path.corners.back(), IsNear(Vec3(23, 1, 17), 0.3f)) << "up the stairs and the ramp";
    EXPECT_LE(path.corners.size(), 3);
  }
}

TEST_F(BuiltFloor, FogCoversTheGroundRowByRow) {
  const Object& level = StartFloor(R"(<FloorBuilder level="TestDrom"/>)");
  std::vector<std::pair<float, float>> tiles;
  for (const Object& tile : level.At("FOG").children())
    tiles.emplace_back(tile.position().z, tile.position().x);
  // Looks for a neighbour that is not greater than the one before it. Pairs compare by z first and
  // then by x, so (4, 0), (4, 4), (8, 0) passes, while a repeated or misplaced tile fails.
  EXPECT_EQ(std::ranges::adjacent_find(tiles, std::greater_equal()), tiles.end());

  for (const Object& piece : level.At("ENVIRONMENT").children()) {
    const Vec3 at = piece.position();
    ASSERT_TRUE(std::ranges::any_of(tiles, [&](auto tile) {
      // A tile covers 2 units to either side of its centre.
      return std::abs(tile.first - at.z) <= 2 && std::abs(tile.second - at.x) <= 2;
    })) << piece.name;
  }
}

TEST_F(BuiltFloor, TheSceneChangesPlacedObjectsAndLinksToThem) {
  const Object& level = StartFloor(R"(
    <FloorBuilder level="TestDrom">
      <Placed id="20" Door.doors="../Second"/>
      <Placed id="30" name="Second" active="false"/>
    </FloorBuilder>
    <Object name="Script"><IndustrialFan isWork="false" fanTransform="..//Second"/></Object>)");
  const LevelEngine& hub = *LevelEngine::Instance();
  // The link uses the name that a later element gives to object 30, so names must be in place
  // before links are resolved.
  EXPECT_EQ(hub.FindObject(20)->Get<Door>()->doors.at(0), hub.FindObject(30));
  EXPECT_FALSE(level.At("//Second").active());

  // An id that the level lacks must stop the build with an error that names both the level and the
  // id.
  EXPECT_THAT([&] { StartFloor(R"(<FloorBuilder level="TestDrom"><Placed id="-7"/></FloorBuilder>)"); },
              testing::ThrowsMessage<FileError>(testing::HasSubstr("TestDrom has no object -7")));
}

TEST_F(BuiltFloor, AHiddenLayerStartsHidden) {
  const Object& level = StartFloor(R"(
    <FloorBuilder level="TestDrom">
      <Placed id="20" name="Hidden" GameObjectLayer.currentLayer="Supplies"/>
      <Placed id="30" name="Spared" GameObjectLayer.currentLayer="Supplies" GameObjectLayer.dontShow="true"/>
    </FloorBuilder>)");
  EXPECT_FALSE(level.At("//Hidden").active());
  // The flag dontShow exempts an object from being hidden with its layer.
  EXPECT_TRUE(level.At("//Spared").active());
  LevelEngine::Instance()->SwitchLevelLayer("Supplies", true);
  EXPECT_TRUE(level.At("//Hidden").active());
}

TEST_F(BuiltFloor, TestDromSetsUpTargetPractice) {
  const Object& level = StartFloor(R"(
    <TestDrom enemiesCantMove="true" enemiesHaveMoreHP="true" moreCurrency="true"/>
    <Edit path="ENEMY"><Object name="Target" use="Enemy/Enemy1" pos="0 0 14"/></Edit>)");
  const Enemy& target = level.At<Enemy>("ENEMY/Target");
  // Going to sleep and waking again must not give back the usual health or switch the agent on.
  target.Get<OptimizationComponent>()->ApplyOptimization();
  target.Get<OptimizationComponent>()->RemoveOptimization();
  EXPECT_EQ(target.hp, 300);
  EXPECT_FALSE(target.agent->enabled());
  EXPECT_EQ(Bag::Instance()->credit, 10'000);
  EXPECT_EQ(GlobalVars::Instance()->GetIntValue("backup_power_work"), 1);
}

}  // namespace
}  // namespace vt
