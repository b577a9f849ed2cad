#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "runtime/core/temporary_folder.h"
#include "runtime/scene/scene.h"

namespace vt {

/// A fresh world on the real content, with an empty data folder. An error in the log that the test
/// has not taken fails it.
class WorldTest : public testing::Test {
protected:
  static constexpr float kFrame = 1.0f / 60;

  WorldTest();
  ~WorldTest() override;

  /// Brings an <Object> into the scene.
  Object& Spawn(std::string_view xml);
  void Step(int frames = 1);
  /// Lets real time pass.
  void Pass(float seconds);

  /// Starts again in a world whose content is only these files: {"templates/a.xml", "<Templates>..."}.
  void UseContent(std::initializer_list<std::pair<Path, std::string_view>> files, bool simulated = true);

  /// The errors logged since the last call, one a line.
  std::string TakeErrors() { return std::exchange(_errors, {}); }

private:
  std::string _errors;
  Log::Listener _listener;
  TemporaryFolder _folder;

protected:
  std::optional<World> world;
};

MATCHER_P2(IsNear, expected, tolerance, "") { return Distance(arg, expected) <= tolerance; }

}  // namespace vt

namespace glm {

inline void PrintTo(const vec3& v, std::ostream* out) {
  *out << '(' << v.x << ' ' << v.y << ' ' << v.z << ')';
}

}  // namespace glm
