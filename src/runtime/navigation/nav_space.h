#pragma once

#include <set>

#include "runtime/navigation/crowd.h"
#include "runtime/scene/system.h"

namespace vt {

class NavAgent;
class NavObstacle;

/// Keeps the navigation mesh true to the scenery, and moves the agents over it.
///
/// A change rebuilds the tiles around it from the colliders, rather than carving a cached tile. That costs a
/// little more, but any wall, crate or floor piece can come and go without having been declared an obstacle.
class NavSpace : public SystemOf<NavSpace> {
public:
  /// The mesh is only roughly as high as the ground; this is the exact point under one of its own.
  static Vec3 Grounded(Vec3 meshPoint);

  void Build();
  /// Rebuilds the tiles where something has changed.
  void CatchUp();
  const NavMesh& Mesh();

  std::unique_ptr<CrowdMember> Add(NavAgent& agent);
  void Remove(NavAgent& agent) { std::erase(_agents, &agent); }
  /// Also takes in an obstacle that has begun to run.
  void NoteChange(NavObstacle& obstacle);
  void Remove(NavObstacle& obstacle);

  void Run(Phase phase) override;

private:
  struct Blocker {
    NavObstacle* obstacle;
    std::optional<Volume> volume;  ///< As the mesh has it; none while a change is waiting.
  };

  void Outdate(const Extent& place);
  void RebuildOutdated();
  TileScenery SceneryOf(int x, int z) const;

  NavMesh _mesh;
  Crowd _crowd;
  bool _built = false;
  std::set<std::pair<int, int>> _outdatedTiles;
  std::vector<Blocker> _blockers;
  std::vector<NavAgent*> _agents;
};

}  // namespace vt
