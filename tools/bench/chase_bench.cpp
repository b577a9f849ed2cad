/*
 * Times navigation and triggers under load. It lays out a grid of rooms, builds the navigation
 * over it, and lets a hundred agents pursue a hero who runs back and forth. The rooms must be laid
 * before the build, and the build must come before the agents walk.
 */
#include "bench.h"
#include "game/world/layers.h"
#include "runtime/navigation/nav_agent.h"
#include "runtime/navigation/navigation.h"
#include "runtime/physics/collider.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr float kPiece = 4;
constexpr int kPiecesToEdge = 19;
constexpr int kRoomPieces = 3;
constexpr int kChasers = 100;
constexpr int kChasedFrames = 1000;

Object& Put(Object& parent, int layer, Vec3 position) {
  Object& object = parent.Adopt(std::make_unique<Object>());
  object.layer = layer;
  object.SetLocalPosition(position);
  return object;
}

// The detector is a child object because it needs a layer other than its owner's.
void AddDetector(Object& owner, int layer, float radius) {
  auto& detector = Put(owner, layer, Vec3(0)).Add<SphereCollider>();
  detector.SetRadius(radius);
  detector.SetTrigger(true);
}

/// About 150 by 150 metres of rooms with gaps in their walls.
void LayRooms(Object& stage) {
  const auto block = [&](int layer, Vec3 center, Vec3 size) {
    Put(stage, layer, center).Add<BoxCollider>().SetSize(size);
  };
  // 38 pieces of 4 m make 152 m a side.
  for (int x = -kPiecesToEdge; x < kPiecesToEdge; ++x) {
    for (int z = -kPiecesToEdge; z < kPiecesToEdge; ++z) {
      const Vec3 center(x * kPiece, 0, z * kPiece);
      // Two metres thick and centred one metre down, so its top lies at height 0.
      block(Layer::kFloor, center - kUp, {kPiece, 2, kPiece});
      // Walls stand on every third line, 12 m apart. Each piece is 2 m long on a 4 m grid, which
      // leaves 2 m gaps between neighbours, and wider ones at the corners, where neither condition
      // holds.
      if (x % kRoomPieces == 0 && z % kRoomPieces != 0)
        block(Layer::kWall, center + kUp, {0.5f, 2, kPiece / 2});
      if (z % kRoomPieces == 0 && x % kRoomPieces != 0)
        block(Layer::kWall, center + kUp, {kPiece / 2, 2, 0.5f});
    }
  }
}

}  // namespace

/// A frame's walking and trigger work while a horde follows the running hero.
void BenchChase() {
  World world;
  LayRooms(world.stage());
  // A single run gets no warm-up, so this is the time of the first build.
  Report("navigation_build_ms", MedianMilliseconds(1, [] { Navigation::Build(); }), "ms");

  // The middle of a room, between the wall lines at 0 and 12 m.
  Object& hero = Put(world.stage(), Layer::kHero, {6, 0, 6});
  hero.Add<CapsuleCollider>();
  NavAgent& legs = hero.Add<NavAgent>();
  legs.yields = false;
  AddDetector(hero, Layer::kEnemyDetector, 9);
  AddDetector(hero, Layer::kWakeDetector, 25);

  std::vector<Ref<NavAgent>> chasers;
  for (int i = 0; i < kChasers; ++i) {
    Object& enemy = Put(world.stage(), Layer::kEnemy, {Random::Range(-20, 20), 0, Random::Range(-20, 20)});
    enemy.Add<BoxCollider>();
    AddDetector(enemy, Layer::kPlayerDetector, 8);
    chasers.push_back(enemy.Add<NavAgent>());
  }

  const auto frame = [&] {
    // Whenever he has no goal he is sent to the point opposite across the origin, from (6, 0, 6)
    // to (-6, 0, -6) and back, so the chase does not end.
    if (!legs.HasDestination()) legs.SetDestination(-hero.position());
    // Set anew in each frame, as the hero has moved; this cost is part of what is timed.
    for (const Ref<NavAgent> chaser : chasers) chaser->SetDestination(hero.position());
    world.Step(1.0f / 60);
  };
  Report("chase_ms", MedianMilliseconds(kChasedFrames, frame), "ms");
}

}  // namespace vt
