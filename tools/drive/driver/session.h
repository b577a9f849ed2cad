#pragma once

#include <map>
#include <optional>

#include "runtime/app/program.h"
#include "runtime/device/window.h"
#include "runtime/scene/scene.h"

namespace vt {

/// The real program on a simulated clock. An error in its log throws at the end of the frame.
class Session {
public:
  static constexpr float kFrame = 1.0f / 60;

  struct Options {
    const Program* program = nullptr;
    std::string scene;  ///< The program's first scene when empty.
    std::string language = "en";
    uint64_t seed = 1;
    glm::ivec2 size{1280, 720};
  };

  explicit Session(Options options);

  void Step();
  void Pass(float seconds);
  /// Steps until `done`. Returns false when that takes longer than `seconds`.
  bool PassUntil(float seconds, FunctionRef<bool()> done);

  /// Launches again on the same data folder, in the program's first scene unless one is named.
  void Restart(const std::string& scene = {});
  /// Launches the game on the same data folder, with the hero at the origin of a level of the story's
  /// project.
  void PlayLevel(const std::string& level);
  void Quit();

  /// Draws the present frame; nothing is drawn otherwise.
  void Draw();
  void CheckLog();
  /// From now on, an error in the log that contains `text` is no fault; `Quit` fails unless one came.
  void ExpectError(std::string text) { _expectedErrors.push_back({std::move(text)}); }

  /// For the driver's own choices, apart from the game's.
  RandomStream random;
  /// Where the fingers that are down lie.
  std::map<int, Vec2> fingers;
  /// Values by their references, kept over a restart.
  std::map<std::string, std::string> remembered;

private:
  void NewWorld();

  struct ExpectedError {
    std::string text;
    bool seen = false;
  };

  void Hear(std::string_view error);

  Options _options;
  std::string _firstError;
  std::vector<ExpectedError> _expectedErrors;
  Log::Listener _listener;
  std::optional<Window> _window;
  std::optional<World> _world;
};

}  // namespace vt
