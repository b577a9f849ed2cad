#pragma once

#include <string>

namespace vt {

/// What tells the game from the editor, for the window loop and for the driver.
struct Program {
  std::string name;
  std::string title;
  std::string firstScene;
  /// Registers the program's components in a fresh world and asks for a scene.
  void (*launch)(const std::string& scene);
  /// Draws a frame only when it looks new, and stands still a while after the last input, so that a program
  /// left alone leaves the machine to others.
  bool restsWhenStill = false;
};

/// Runs a program in a window until it quits. Returns the exit code.
int RunInWindow(const Program& program, int argumentCount, char** arguments);

}  // namespace vt
