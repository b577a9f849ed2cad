/*
 * Collects what has changed, rebuilds the affected tiles and runs the agents' frame. Colliders
 * report changed places and obstacles wait in _blockers; CatchUp turns both into outdated tiles,
 * rebuilds them and lets the walkers recover. Run does this before Prepare places any walker, then
 * advances the crowd and shows the result. Until Build has been called, changes only gather.
 */
#include "runtime/navigation/nav_space.h"

#include <algorithm>

#include "runtime/core/parallel.h"
#include "runtime/navigation/nav_agent.h"
#include "runtime/navigation/nav_obstacle.h"
#include "runtime/physics/collision_space.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr float kMeshHeightError = 0.6f;
constexpr Extent kEverywhere{Vec3(-1e5f), Vec3(1e5f)};

// Rounds down rather than toward zero, so that a point just below zero falls in tile -1 and not in
// tile 0.
int TileOf(float coordinate) { return static_cast<int>(std::floor(coordinate / kTileSize)); }

}  // namespace

Vec3 NavSpace::Grounded(Vec3 meshPoint) {
  const auto hit = Physics::CastRay(meshPoint + kUp * kMeshHeightError, -kUp, 2 * kMeshHeightError,
                                    LayerTable::Get().ground, Triggers::Skip);
  return hit ? hit->point : meshPoint;
}

void NavSpace::Build() {
  if (!std::exchange(_built, true)) {
    const LayerTable& layers = LayerTable::Get();
    CollisionSpace& colliders = CollisionSpace::Get();
    for (const Volume& ground : colliders.SolidsNear(kEverywhere, layers.ground)) Outdate(ground.Around());
    colliders.WatchSolids(layers.ground | layers.blocking);
  }
  CatchUp();
}

void NavSpace::CatchUp() {
  if (!_built) return;
  for (const Extent& place : CollisionSpace::Get().TakeChangedPlaces()) Outdate(place);
  for (auto& [obstacle, volume] : _blockers) {
    if (!volume) Outdate(volume.emplace(obstacle->InWorld()).Around());
  }
  if (_outdatedTiles.empty()) return;
  RebuildOutdated();
  for (NavAgent* agent : _agents) agent->_member->walker.Recover();
}

const NavMesh& NavSpace::Mesh() {
  CatchUp();
  return _mesh;
}

void NavSpace::Outdate(const Extent& place) {
  // A tile is built from scenery up to kTileBorder past its edges, so a change near an edge
  // concerns the neighbour too.
  const Extent reach = place.Grown(kTileBorder);
  for (int x = TileOf(reach.min.x); x <= TileOf(reach.max.x); ++x) {
    for (int z = TileOf(reach.min.z); z <= TileOf(reach.max.z); ++z) _outdatedTiles.emplace(x, z);
  }
}

void NavSpace::RebuildOutdated() {
  struct Job {
    int x, z;
    TileScenery scenery;
    TileData tile;
  };
  std::vector<Job> jobs;
  for (const auto& [x, z] : std::exchange(_outdatedTiles, {})) jobs.push_back({x, z, SceneryOf(x, z)});
  // Only the building runs in parallel, each job writing its own tile; the colliders are read
  // before it and the mesh is changed after it.
  ForEachInParallel(jobs.size(),
                    [&](size_t i) { jobs[i].tile = BuildTile(jobs[i].x, jobs[i].z, jobs[i].scenery); });
  for (Job& job : jobs) _mesh.ReplaceTile(job.x, job.z, std::move(job.tile));
}

TileScenery NavSpace::SceneryOf(int x, int z) const {
  const Extent reach = TileReach(x, z);
  const LayerTable& layers = LayerTable::Get();
  CollisionSpace& colliders = CollisionSpace::Get();
  TileScenery scenery{colliders.SolidsNear(reach, layers.ground),
                      colliders.SolidsNear(reach, layers.blocking)};
  for (const Blocker& blocker : _blockers) {
    if (blocker.volume->Around().Meets(reach)) scenery.blockers.push_back(*blocker.volume);
  }
  return scenery;
}

std::unique_ptr<CrowdMember> NavSpace::Add(NavAgent& agent) {
  // The caller must store the member before the next CatchUp or Run, as these reach into the
  // member of every listed agent.
  _agents.push_back(&agent);
  return std::make_unique<CrowdMember>(_mesh);
}

void NavSpace::NoteChange(NavObstacle& obstacle) {
  Remove(obstacle);
  _blockers.push_back({&obstacle});
}

void NavSpace::Remove(NavObstacle& obstacle) {
  const auto blocker = std::ranges::find(_blockers, &obstacle, &Blocker::obstacle);
  if (blocker == _blockers.end()) return;
  // Without a volume the mesh never had the obstacle in that place, so several moves between two
  // rebuilds outdate just the old place and the last one.
  if (blocker->volume) Outdate(blocker->volume->Around());
  _blockers.erase(blocker);
}

void NavSpace::Run(Phase phase) {
  if (phase != Phase::Navigation) return;
  CatchUp();
  std::vector<CrowdMember*> members;
  for (NavAgent* agent : _agents) {
    if (CrowdMember* member = agent->Prepare()) members.push_back(member);
  }
  // WantedVelocity divides by the time, so it must not be zero; a teleport is still shown while
  // time stands still.
  if (Time::Delta() > 0) _crowd.Advance(members, Time::Delta());
  for (NavAgent* agent : _agents) {
    if (!agent->_member->walker.IsPlaced()) continue;
    agent->ShowPosition();
    agent->FaceTravel();
  }
}

}  // namespace vt
