#pragma once

#include <map>

#include "runtime/render/flat_pass.h"
#include "runtime/render/mesh_pass.h"
#include "runtime/render/overlay.h"
#include "runtime/render/render_target.h"

namespace vt {

/// Runs the passes in order, and holds all that they keep on the graphics device. A frame is painted in three
/// steps: all its views and lists are staged, then sent to the device together, and then drawn. Nothing asks
/// the device to wait between draws, so that a device on a thread of its own can go on while the caller
/// turns to the next frame.
class ViewPainter {
public:
  /// A staged view, by its place among the frame's.
  using View = int;
  using List = FlatPass::Piece;

  /// Forgets the frame before.
  void Begin();
  /// A queue, with the overlays that stand in the world on the layers of a mask.
  View Stage(const DrawQueue& queue, const LightMap& lightMap, std::uint32_t overlayLayers);
  List Stage(const DrawList& list) { return _flats.Stage(list); }
  void Send();
  /// All that the staged views and lists would draw.
  void Sum(Fingerprint& sum) const;

  /// Directs drawing to the window, or to a texture until the next call.
  void AimAtWindow(glm::ivec2 size);
  void AimAt(const Texture& texture, int samples);

  void Clear(Color color);
  void Paint(View view);
  /// A list in pixels.
  void Paint(List list, Vec2 pixels);

private:
  /// A list of an overlay that stands in the world.
  struct WorldList {
    List list;
    Mat4 toClip;
    bool depthTest;
  };
  struct Staged {
    MeshPass::View meshes;
    FlatPass::Piece grounded;
    FlatPass::Piece upright;
    Mat4 worldToClip;
    int firstList;
    int endList;
  };

  void FinishTarget();

  MeshPass _meshes;
  FlatPass _flats;
  DrawList _list;
  std::vector<Staged> _views;
  std::vector<WorldList> _worldLists;
  std::map<std::array<int, 3>, RenderTarget> _targets;  ///< By width, height and samples.
  RenderTarget* _target = nullptr;
};

}  // namespace vt
