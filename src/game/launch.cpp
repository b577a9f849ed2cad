#include "game/launch.h"

#include "game/register.h"
#include "runtime/scene/content.h"
#include "runtime/scene/scenes.h"
#include "runtime/scene/world.h"

namespace vt {
namespace {

void Launch(const std::string& scene) {
  RegisterGame();
  Scenes::Get().Load(scene);
  // The menu brings the stores of the current game; any other scene is started with fresh ones.
  if (scene != "MainMenu") Instantiate(Content::Get().Template("state/Provider"));
}

}  // namespace

const Program& GameProgram() {
  static const Program program{
      .name = "veltrane", .title = "Veltrane", .firstScene = "Showroom", .launch = Launch};
  return program;
}

}  // namespace vt
