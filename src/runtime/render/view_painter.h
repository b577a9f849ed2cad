#pragma once

#include <map>

#include "runtime/render/flat_pass.h"
#include "runtime/render/mesh_pass.h"
#include "runtime/render/overlay.h"
#include "runtime/render/render_target.h"

namespace vt {

/// Runs the passes in order, and holds all that they keep on the graphics device.
class ViewPainter {
public:
  /// Directs drawing to the window, or to a texture until the next call.
  void AimAtWindow(glm::ivec2 size);
  void AimAt(const Texture& texture, int samples);

  void Clear(Color color);
  /// A queue, with the overlays that stand in the world on the layers of a mask.
  void Paint(const DrawQueue& queue, const LightMap& lightMap, std::uint32_t overlayLayers);
  /// A list in pixels.
  void Paint(const DrawList& list, Vec2 pixels);

private:
  void FinishTarget();

  MeshPass _meshes;
  FlatPass _flats;
  DrawList _list;
  std::map<std::array<int, 3>, RenderTarget> _targets;  ///< By width, height and samples.
  RenderTarget* _target = nullptr;
};

}  // namespace vt
