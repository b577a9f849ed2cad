#include "game/launch.h"

#include "game/register.h"
#include "game/state/saves/load_game_module.h"
#include "runtime/scene/content.h"
#include "runtime/scene/scenes.h"
#include "runtime/scene/world.h"

namespace vt {
namespace {

void Launch(const std::string& scene) {
  RegisterGame();
  Scenes::Get().Load(scene);
  // The menu brings the stores of the current game; any other scene is started with fresh ones.
  if (scene == "MainMenu") return;
  Instantiate(Content::Get().Template("state/Provider")).Get<LoadGameModule>()->LoadAchievements();
}

}  // namespace

const Program& GameProgram() {
  static const Program program{
      .name = "veltrane", .title = "Veltrane", .firstScene = "MainMenu", .launch = Launch};
  return program;
}

}  // namespace vt
