/*
 * Plays an arena fight on Floor1 and reports its median and 99th percentile frame times, with a
 * synthetic scene timed in between. The scale benchmark plays the fight twice and reports how the
 * medians compare. The usual floor has to be timed first, because EnlargeFloor1 saves its larger
 * level under the same name.
 */
#include "arena_fight.h"
#include "bench.h"
#include "game/launch.h"
#include "game/level_file/level_project.h"
#include "runtime/scene/world.h"

namespace vt {
namespace {

constexpr int kFightFrames = 500;
constexpr int kComparedFrames = 150;
constexpr int kFloorCopies = 10;
constexpr int kCopiesInRow = 4;
constexpr float kFloorSpacing = 160;

// The session ends with the call, so the next fight or scene starts with a world of its own.
FightTimes FightOnFloor1(int frames) {
  Session session({.program = &GameProgram(), .scene = "Floor1"});
  return TimeArenaFight(session, frames);
}

/// Gives the game a Floor1 with copies of everything on it, monsters and lamps included, laid out beside it.
void EnlargeFloor1() {
  const World templates;  // reading a level looks up the templates that it places
  const LevelFile original = LevelProject::Packed().LoadLevel("Floor1");
  LevelFile large = original;
  for (int copy = 1; copy < kFloorCopies; ++copy) {
    for (size_t holder = 0; holder < kHolders.size(); ++holder) {
      // Goes through the original and takes each object by value, so that copies are not copied
      // again and the original keeps its places.
      for (PlacedObject placed : original.objects[holder]) {
        // Whole division picks the row: copy 5 moves by (160, 0, 160) and copy 9 by (160, 0, 320).
        // Copy 0 would be the original itself.
        placed.position += Vec3(copy % kCopiesInRow, 0, copy / kCopiesInRow) * kFloorSpacing;
        placed.objectId = large.nextObjectId++;
        large.objects[holder].push_back(std::move(placed));
      }
    }
  }
  const LevelProject project(Paths::Data(), LevelProject::kMainStory);
  project.SaveResources(LevelProject::Packed().LoadResources());
  project.SaveLevel("Floor1", large);
}

}  // namespace

void BenchFrame() {
  const FightTimes fight = FightOnFloor1(kFightFrames);
  Report("frame_ms", Median(fight.milliseconds), "ms");
  BenchSyntheticFrame();
  Report("frame_p99_ms", Percentile(fight.milliseconds, 0.99), "ms");
  Report("frame_fewest_enemies", fight.fewestEnemies, "enemies");
}

void BenchScale() {
  const double usual = Median(FightOnFloor1(kComparedFrames).milliseconds);
  EnlargeFloor1();
  Report("scale_ratio", Median(FightOnFloor1(kComparedFrames).milliseconds) / usual, "times");
}

}  // namespace vt
