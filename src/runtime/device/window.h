#pragma once

#include <memory>
#include <string>

#include "runtime/core/math.h"

namespace vt {

/// The window and its OpenGL ES 3.0 context. It must outlive every world that has drawn into it.
class Window {
public:
  enum class Mode {
    Shown,
    Hidden,  ///< Needs no display, and keeps its size.
  };

  /// Throws, with one sentence for the player, when there is no display or no GL.
  explicit Window(Mode mode, glm::ivec2 size = {1280, 720}, const std::string& title = "Veltrane");
  ~Window();

  /// In pixels, which on a dense screen are more than the desktop's points.
  glm::ivec2 size() const;

  /// Passes the player's input to the world, and the world's wishes to the window. Returns whether the
  /// desktop sent anything: input, or a wish to see the window anew.
  bool Exchange();
  void Present();
  /// Waits for the desktop's next event, at most that long, and leaves it for `Exchange`.
  void WaitForEvent(float seconds);

private:
  struct Platform;
  std::unique_ptr<Platform> _platform;
};

}  // namespace vt
