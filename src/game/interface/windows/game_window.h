#pragma once

#include "runtime/scene/component.h"

namespace vt {

/// A window that pauses the game behind it. Its object is authored inactive.
class GameWindow : public Component {
protected:
  /// Shows the window, fires its animator's trigger and stops game time.
  void Open(std::string_view trigger);
  /// Hides the window and lets game time run.
  void Close();
  /// Whether Escape went down after the frame in which the window opened.
  bool EscapePressed() const;

private:
  int64_t _openedFrame = -1;
};

}  // namespace vt
