/*
 * Wraps a Detour mesh and the one query object that its searches share. A search goes from
 * Nearest, which finds a point's polygon, through FindRoute to Corners, and its polygon references
 * hold only until ReplaceTile removes their tile.
 */
#include "runtime/navigation/nav_mesh.h"

#include <DetourNode.h>

#include "runtime/core/log.h"

namespace vt {
namespace {

constexpr int kMaxTiles = 16384;
constexpr int kMaxSearchNodes = 8192;
constexpr Vec3 kNearestReach(3, 2, 3);

}  // namespace

NavMesh::NavMesh() {
  const dtNavMeshParams params{
      .tileWidth = kTileSize, .tileHeight = kTileSize, .maxTiles = kMaxTiles, .maxPolys = kMaxTilePolygons};
  if (dtStatusFailed(_mesh.init(&params)) || dtStatusFailed(_query.init(&_mesh, kMaxSearchNodes)))
    throw std::bad_alloc();
}

void NavMesh::ReplaceTile(int x, int z, TileData tile) {
  if (const dtTileRef old = _mesh.getTileRefAt(x, z, 0)) _mesh.removeTile(old, nullptr, nullptr);
  if (!tile.bytes) return;
  const bool fits = reinterpret_cast<const dtMeshHeader*>(tile.bytes.get())->polyCount <= kMaxTilePolygons;
  // The mesh owns the bytes only once addTile has succeeded; until then, and on failure, `tile`
  // frees them.
  if (fits && dtStatusSucceed(_mesh.addTile(tile.bytes.get(), tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
    tile.bytes.release();
  } else {
    Log::Error("The navigation mesh has no room for the ground at x {}, z {}", x * kTileSize, z * kTileSize);
  }
}

std::optional<NavMesh::Spot> NavMesh::Nearest(Vec3 position) const {
  Spot spot;
  // The polygon stays 0 when nothing lies within 3 m sideways and 2 m up or down.
  _query.findNearestPoly(&position.x, &kNearestReach.x, &_filter, &spot.polygon, &spot.position.x);
  return spot.polygon ? std::optional(spot) : std::nullopt;
}

NavMesh::Route NavMesh::FindRoute(const Spot& from, const Spot& to) const {
  dtPolyRef polygons[kMaxRoutePolygons];
  int count = 0;
  _query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &_filter, polygons, &count,
                  kMaxRoutePolygons);
  if (count == 0) return {{from.polygon}, from.position};
  Route route{.polygons = {polygons, polygons + count}, .effort = _query.getNodePool()->getNodeCount()};
  // The last polygon is not the goal's when that is out of reach or the route was cut at 512
  // polygons, so the end is the point of it closest to the goal.
  _query.closestPointOnPoly(route.polygons.back(), &to.position.x, &route.end.x, nullptr);
  return route;
}

std::vector<Vec3> NavMesh::Corners(Vec3 from, const Route& route) const {
  // Room for both ends and a turn at each polygon.
  std::vector<Vec3> corners(route.polygons.size() + 2);
  int count = 0;
  _query.findStraightPath(&from.x, &route.end.x, route.polygons.data(),
                          static_cast<int>(route.polygons.size()), &corners[0].x, nullptr, nullptr, &count,
                          static_cast<int>(corners.size()));
  corners.resize(count);
  return corners;
}

}  // namespace vt
