#pragma once

#include <DetourAlloc.h>

#include <memory>
#include <vector>

#include "runtime/physics/volume.h"

namespace vt {

/// The side of one square tile of the navigation mesh, in metres.
inline constexpr float kTileSize = 8;
/// How far outside its square something can still change a tile.
inline constexpr float kTileBorder = 1;
inline constexpr int kMaxTilePolygons = 256;

/// What a tile is made from.
struct TileScenery {
  std::vector<Volume> ground;
  std::vector<Volume> blockers;
};

/// A finished tile in Detour's format; empty where nothing can be walked on.
struct TileData {
  std::unique_ptr<unsigned char, void (*)(void*)> bytes{nullptr, dtFree};
  int size = 0;
};

/// The column of space whose scenery shapes the tile, border included.
Extent TileReach(int x, int z);

TileData BuildTile(int x, int z, const TileScenery& scenery);

}  // namespace vt
