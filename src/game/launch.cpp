#include "game/launch.h"

#include "game/register.h"
#include "runtime/scene/scenes.h"

namespace vt {
namespace {

void Launch(const std::string& scene) {
  RegisterGame();
  Scenes::Get().Load(scene);
}

}  // namespace

const Program& GameProgram() {
  static const Program program{
      .name = "veltrane", .title = "Veltrane", .firstScene = "Showroom", .launch = Launch};
  return program;
}

}  // namespace vt
