/*
 * Describes the editor as a program for the runtime to start. Types are registered before the
 * scene loads, because loading may need them.
 */
#include "editor/launch.h"

#include "editor/register.h"
#include "runtime/scene/scenes.h"

namespace vt {
namespace {

void Launch(const std::string& scene) {
  RegisterEditor();
  Scenes::Get().Load(scene);
}

}  // namespace

const Program& EditorProgram() {
  // Built on the first call and shared afterwards.
  static const Program program{.name = "veltrane-editor",
                               .title = "Veltrane Level Editor",
                               .firstScene = "LevelEditor",
                               .launch = Launch,
                               .restsWhenStill = true};
  return program;
}

}  // namespace vt
