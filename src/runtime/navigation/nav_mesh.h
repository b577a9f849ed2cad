#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <optional>
#include <vector>

#include "runtime/navigation/tile_builder.h"

namespace vt {

/// The walkable surface as tiles that are replaced one at a time, and the searches on it.
class NavMesh {
public:
  static constexpr int kMaxRoutePolygons = 512;

  /// A point of the surface.
  struct Spot {
    dtPolyRef polygon = 0;
    Vec3 position{0};
  };

  /// The polygons that lead to a goal, or as near to it as one can get.
  struct Route {
    std::vector<dtPolyRef> polygons;
    Vec3 end{0};
    int effort =
        0;  ///< The nodes that the search visited: all it can reach, when the goal is not among them.
  };

  NavMesh();

  void ReplaceTile(int x, int z, TileData tile);

  /// The point of the surface nearest to `position`, within a few metres.
  std::optional<Spot> Nearest(Vec3 position) const;
  Route FindRoute(const Spot& from, const Spot& to) const;
  /// The points at which a walk along the route turns, with both its ends.
  std::vector<Vec3> Corners(Vec3 from, const Route& route) const;

  dtNavMeshQuery* Query() { return &_query; }
  const dtQueryFilter* Filter() const { return &_filter; }

private:
  dtNavMesh _mesh;
  dtNavMeshQuery _query;
  dtQueryFilter _filter;
};

}  // namespace vt
