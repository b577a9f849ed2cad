#pragma once

#include "runtime/render/draw_queue.h"
#include "runtime/render/spatial_grid.h"
#include "runtime/render/visual.h"
#include "runtime/scene/system.h"

namespace vt {

class Camera;

/// What there is to see in the world, filed by place so that a frame's cost does not grow with the floor.
class RenderScene : public SystemOf<RenderScene> {
public:
  static constexpr Color kDefaultAmbient{0.12f, 0.21f, 0.26f};

  /// Fills a queue with what its viewpoint sees on the layers of a mask.
  void Collect(DrawQueue& queue, std::uint32_t layers);
  /// Works out the lamplight on the ground under a filled queue.
  void Illuminate(const DrawQueue& queue, LightMap& map);

  /// A seed for something that only decorates.
  std::uint64_t NextSeed() { return ++_seeds; }

  Color ambient = kDefaultAmbient;

private:
  friend Camera;
  friend Visual;
  friend class Renderer;

  void MarkStale(Visual& visual);
  void Remove(Visual& visual);
  void FileStale();

  SpatialGrid<Visual> _visuals;
  SpatialGrid<Visual> _casters;
  std::vector<Visual*> _stale;
  std::vector<Camera*> _cameras;  ///< The running ones, oldest first.
  std::uint64_t _seeds = 0;
};

/// Gives a scene its ambient colour.
class Ambience : public Component {
public:
  static void Describe(Schema<Ambience>& schema);

  Color color = RenderScene::kDefaultAmbient;

private:
  void OnEnable() override { RenderScene::Get().ambient = color; }
};

}  // namespace vt
