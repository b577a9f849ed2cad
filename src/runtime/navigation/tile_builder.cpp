/*
 * Turns the solids around one tile into Detour data. BuildTile has Fill probe each volume from
 * above and below into columns of a Recast height field, drops floor that lacks headroom or is too
 * near a wall, outlines the rest as polygons and has Pack encode them. A step that fails, like a
 * tile without ground, yields empty data. It works only on its arguments and its own buffers, so
 * NavSpace can build several tiles at once.
 */
#include "runtime/navigation/tile_builder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

namespace vt {
namespace {

constexpr float kCellSize = 0.2f;
constexpr float kCellHeight = 0.05f;
constexpr float kWorldHeight = 200;  ///< Scenery counts up to this far above and below zero.

// One mesh serves every character.
constexpr float kWallClearance = 0.4f;
constexpr float kHeadroom = 1.8f;
constexpr float kStepHeight = 0.45f;
constexpr float kLeastGroundNormalY = 0.64f;  ///< Slopes up to 50 degrees.

constexpr float kOutlineErrorCells = 1.1f;
constexpr int kSmallestIslandCells = 8;
constexpr float kHeightSampleDistance = 1.2f;
constexpr float kHeightError = 0.15f;

// Each cell is probed at its centre. A thick probe finds walls thinner than a cell, and bridges the
// hairline cracks between floor pieces.
constexpr float kBlockerProbe = kCellSize * 0.48f;
constexpr float kGroundProbe = 0.03f;

// The added half rounds to the nearest whole, where a quotient just below it would lose one: 0.4 m
// is 2 cells, 1.8 m is 36 levels and 0.45 m is 9.
constexpr int Cells(float metres) { return static_cast<int>(metres / kCellSize + 0.5f); }
constexpr int Levels(float metres) { return static_cast<int>(metres / kCellHeight + 0.5f); }

/// Fills the columns that a volume covers from its underside to its top. Filled solid, a big crate
/// hides no pocket of floor, and as only ground is ever walkable, its lid is no island either.
void Fill(rcContext& context, rcHeightfield& field, const Volume& volume, bool isGround) {
  const float probe = isGround ? kGroundProbe : kBlockerProbe;
  const Extent extent = volume.Around().Grown(probe + kCellHeight);
  const float depth = extent.max.y - extent.min.y;
  const auto cell = [&](float at, int axis) {
    return std::clamp(static_cast<int>((at - field.bmin[axis]) / kCellSize), 0, field.width - 1);
  };
  const auto level = [&](float y) {
    return std::clamp(Levels(y - field.bmin[1]), 0, RC_SPAN_MAX_HEIGHT - 1);
  };

  for (int z = cell(extent.min.z, 2); z <= cell(extent.max.z, 2); ++z) {
    for (int x = cell(extent.min.x, 0); x <= cell(extent.max.x, 0); ++x) {
      const float worldX = field.bmin[0] + (x + 0.5f) * kCellSize;
      const float worldZ = field.bmin[2] + (z + 0.5f) * kCellSize;
      const auto above = volume.Cast({worldX, extent.max.y, worldZ}, {0, -1, 0}, depth, probe);
      if (!above) continue;
      const auto below = volume.Cast({worldX, extent.min.y, worldZ}, {0, 1, 0}, depth, probe);
      if (!below) continue;
      // The cast measures to the probe's centre, so the surface lies one radius farther. For
      // ground with its top at 2 the cast starts at 2.08 and hits after 0.05, and 2.08 - 0.05 -
      // 0.03 gives 2 again; above a field floor at -1 that is level 60.
      const int top = level(extent.max.y - above->distance - probe);
      // A sheet thinner than a level still fills one.
      const int bottom = std::max(std::min(level(extent.min.y + below->distance + probe), top - 1), 0);
      const bool walkable = isGround && above->normal.y >= kLeastGroundNormalY;
      // Where spans overlap, the joined one stays walkable if their tops differ by no more than
      // the last argument, 4 levels: a blocker up to 0.2 m high does not close the floor it stands
      // on.
      rcAddSpan(&context, field, x, z, bottom, top, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA,
                Levels(kStepHeight) / 2);
    }
  }
}

TileData Pack(int x, int z, rcPolyMesh& mesh, const rcPolyMeshDetail& detail) {
  std::fill_n(mesh.flags, mesh.npolys, 1);  // Searches pass over polygons without a flag.
  // Detour takes the walker's sizes in metres, where Recast counts cells and levels.
  dtNavMeshCreateParams params{.verts = mesh.verts,
                               .vertCount = mesh.nverts,
                               .polys = mesh.polys,
                               .polyFlags = mesh.flags,
                               .polyAreas = mesh.areas,
                               .polyCount = mesh.npolys,
                               .nvp = mesh.nvp,
                               .detailMeshes = detail.meshes,
                               .detailVerts = detail.verts,
                               .detailVertsCount = detail.nverts,
                               .detailTris = detail.tris,
                               .detailTriCount = detail.ntris,
                               .tileX = x,
                               .tileY = z,
                               .walkableHeight = kHeadroom,
                               .walkableRadius = kWallClearance,
                               .walkableClimb = kStepHeight,
                               .cs = kCellSize,
                               .ch = kCellHeight};
  // The contours have already left the border out of these bounds, so they are the tile's own
  // square.
  rcVcopy(params.bmin, mesh.bmin);
  rcVcopy(params.bmax, mesh.bmax);
  TileData tile;
  unsigned char* bytes = nullptr;
  if (dtCreateNavMeshData(&params, &bytes, &tile.size)) tile.bytes.reset(bytes);
  return tile;
}

template <class T>
auto Owned(T* made, void (*release)(T*)) {
  return std::unique_ptr<T, void (*)(T*)>(made, release);
}

}  // namespace

Extent TileReach(int x, int z) {
  const Vec3 corner(x * kTileSize, -kWorldHeight, z * kTileSize);
  return Extent{corner, corner + Vec3(kTileSize, 2 * kWorldHeight, kTileSize)}.Grown(kTileBorder);
}

TileData BuildTile(int x, int z, const TileScenery& scenery) {
  if (scenery.ground.empty()) return {};
  Extent heights = scenery.ground.front().Around();
  for (const Volume& volume : scenery.ground) heights = heights.Joined(volume.Around());
  Extent reach = TileReach(x, z);
  // Starting at a whole metre puts the height levels of neighbouring tiles on the same 0.05 m
  // steps.
  reach.min.y = std::floor(heights.min.y) - 1;
  reach.max.y = heights.max.y + kHeadroom;

  rcContext context(false);
  const auto field = Owned(rcAllocHeightfield(), rcFreeHeightField);
  const int side = Cells(kTileSize + 2 * kTileBorder);
  if (!rcCreateHeightfield(&context, *field, side, side, &reach.min.x, &reach.max.x, kCellSize, kCellHeight))
    return {};
  // Ground has to go in first. Recast gives a joined span the higher top before it compares the
  // two, so floor added under a crate would make the crate's lid walkable.
  for (const Volume& volume : scenery.ground) Fill(context, *field, volume, true);
  for (const Volume& volume : scenery.blockers) Fill(context, *field, volume, false);
  rcFilterWalkableLowHeightSpans(&context, Levels(kHeadroom), *field);

  const auto open = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  const auto outlines = Owned(rcAllocContourSet(), rcFreeContourSet);
  const auto mesh = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
  const auto detail = Owned(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  // Each step needs what earlier ones made, so the first failure ends the chain. Erosion takes 2
  // cells, the 0.4 m of clearance, before regions are formed; regions under 8 cells, or 0.32
  // square metres, are dropped unless they touch the border.
  const bool built =
      rcBuildCompactHeightfield(&context, Levels(kHeadroom), Levels(kStepHeight), *field, *open) &&
      rcErodeWalkableArea(&context, Cells(kWallClearance), *open) &&
      rcBuildLayerRegions(&context, *open, Cells(kTileBorder), kSmallestIslandCells) &&
      rcBuildContours(&context, *open, kOutlineErrorCells, 0, *outlines) &&
      rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *mesh) &&
      rcBuildPolyMeshDetail(&context, *mesh, *open, kHeightSampleDistance, kHeightError, *detail);
  return built ? Pack(x, z, *mesh, *detail) : TileData{};
}

}  // namespace vt
