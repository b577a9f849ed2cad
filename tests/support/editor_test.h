#pragma once

#include "editor/frame/engine.h"
#include "editor/launch.h"
#include "game/level_file/resources_load_extension.h"
#include "runtime/device/screen.h"
#include "runtime/input/input.h"
#include "support/world_test.h"

namespace vt {

/// The editor on an empty level, with its load window closed.
class EditorTest : public WorldTest {
protected:
  EditorTest() {
    Screen::Get().size = {1920, 1080};
    EditorProgram().launch(EditorProgram().firstScene);
    Step(2);
    engine().object().Send("HideLoadLevelWindow");
  }

  static Engine& engine() { return *Engine::Instance(); }

  /// Puts a copy of a placeable template into the level, with the next id.
  static Object& Place(std::string_view name, std::string_view holder = "ENVIRONMENT",
                       Vec3 position = Vec3(0)) {
    Object& placed = Instantiate(*ResourcesLoadExtension::Load(name), position, kNoRotation,
                                 engine().levelParent->At(holder));
    placed.Get<GameObjectLayer>()->objectId = engine().createObjId++;
    return placed;
  }

  void Press(Key key) {
    for (const bool down : {true, false}) {
      Input::Get().SetKey(key, down);
      Step();
    }
  }
};

}  // namespace vt
