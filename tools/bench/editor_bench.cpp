#include "bench.h"
#include "editor/frame/engine.h"
#include "editor/frame/load_module.h"
#include "editor/frame/message_window.h"
#include "editor/frame/project_folder.h"
#include "editor/frame/save_module.h"
#include "editor/launch.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr int kObjects = 10'000;
constexpr int kRuns = 5;
constexpr float kCopySpacing = 100;

/// The proving ground, with its mix of walls, lamps, terminals and monsters, side by side until it is large
/// enough.
LevelFile LargeLevel(const LevelProject& project) {
  const LevelFile sample = project.LoadLevel("TestDrom");
  LevelFile level = sample;
  level.objects = {};
  for (int id = 0, copy = 0; id < kObjects; ++copy) {
    for (size_t holder = 0; holder < kHolders.size(); ++holder) {
      for (PlacedObject placed : sample.objects[holder]) {
        placed.position.x += kCopySpacing * static_cast<float>(copy);
        placed.objectId = id;
        if (id++ < kObjects) level.objects[holder].push_back(std::move(placed));
      }
    }
  }
  return level;
}

}  // namespace

/// Opening a large level in place of an equally large one, up to the end of its first frame; and saving it.
void BenchEditor() {
  World world;
  EditorProgram().launch(EditorProgram().firstScene);
  world.Step(1.0f / 60);

  const Engine& engine = *Engine::Instance();
  const LevelProject project = EditedProject(engine.projectName);
  project.SaveLevel("Large", LargeLevel(project));

  const double load = MedianMilliseconds(kRuns, [&] {
    engine.Get<LoadModule>()->LoadLocalFile(project.LevelPath("Large"));
    world.Step(1.0f / 60);
  });
  const double save = MedianMilliseconds(kRuns, [&] { engine.Get<SaveModule>()->SaveLocalFile(); });
  if (MessageWindow::Instance()->object().active()) Fail("the large level could not be opened or saved");
  Report("editor_load_ms", load, "ms");
  Report("editor_save_ms", save, "ms");
}

}  // namespace vt
