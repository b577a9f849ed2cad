#pragma once

#include <optional>
#include <vector>

#include "runtime/render/draw_list.h"

namespace vt {

/// Something flat that paints itself whenever a frame is drawn: a canvas, on the screen or in the world.
class Overlay {
public:
  struct Placement {
    int order = 0;  ///< Higher orders are painted later.
    std::optional<Mat4>
        world;              ///< From list space (z = 0) to the world; without it the list is on the screen.
    int layer = 0;          ///< In the world: only cameras that see this layer draw it.
    bool depthTest = true;  ///< In the world: whether nearer things hide it.
    float reach = 0;        ///< In the world: it paints no further from its origin, in metres. Zero: unknown.
  };

  /// All overlays that are switched on, by order and then oldest first.
  static std::vector<std::pair<Overlay*, Placement>> InPaintingOrder();

  virtual Placement OverlayPlacement() const = 0;
  /// Fills an empty list. Not called in frames that are not drawn, so it must not change the game.
  virtual void PaintOverlay(DrawList& list) = 0;

protected:
  Overlay() = default;
  Overlay(const Overlay&) = delete;
  Overlay& operator=(const Overlay&) = delete;
  ~Overlay() { ShowOverlay(false); }

  void ShowOverlay(bool shown);
};

}  // namespace vt
