/*
 * Compares the layer numbers compiled into the code with those the content's layer table gives for
 * the same names, and pins the masks to literal values. A layer renumbered on one side alone fails
 * here under its name.
 */
#include "game/world/layers.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

TEST(Layers, TheCodeAndTheContentAgree) {
  using namespace Layer;
  const std::pair<std::string_view, int> layers[] = {
      {"Default", kDefault},
      {"Fixture", kFixture},
      {"Effect", kEffect},
      {"Hero", kHero},
      {"Npc", kNpc},
      {"Interface", kInterface},
      {"Enemy", kEnemy},
      {"Cover", kCover},
      {"Wall", kWall},
      {"Door", kDoor},
      {"Floor", kFloor},
      {"Prop", kProp},
      {"Roof", kRoof},
      {"Pickup", kPickup},
      {"Interact", kInteract},
      {"PlayerDetector", kPlayerDetector},
      {"EnemyDetector", kEnemyDetector},
      {"WallDetector", kWallDetector},
      {"WakeDetector", kWakeDetector},
      {"HeroShot", kHeroShot},
      {"EnemyShot", kEnemyShot},
      {"Trap", kTrap},
      {"Debris", kDebris},
      {"Aim", kAim},
      {"MiniMapElement", kMiniMapElement},
      {"FullMapElement", kFullMapElement},
      {"Fog", kFog},
      {"Portrait", kPortrait},
      {"Barrier", kBarrier},
      {"Marker", kMarker},
      {"EditorFloor", kEditorFloor},
      {"Gizmo", kGizmo},
  };
  for (const auto& [name, number] : layers) EXPECT_EQ(LayerTable::Get().Find(name), number) << name;
  // Bits count from zero: 0x3C0 sets 6 to 9, 0x388 sets 3 and 7 to 9, 0x340 sets 6, 8 and 9, and
  // 0x148 sets 3, 6 and 8. The brush mask leaves out 15, 16 and 31; the pick mask leaves out 30 as
  // well.
  EXPECT_EQ(kAimMask, 0x3C0u);
  EXPECT_EQ(kSightMask, 0x388u);
  EXPECT_EQ(kAlertMask, 0x340u);
  EXPECT_EQ(kSplashMask, 0x148u);
  EXPECT_EQ(kBrushMask, 0x7FFE7FFFu);
  EXPECT_EQ(kPickMask, 0x3FFE7FFFu);
}

}  // namespace
}  // namespace vt
