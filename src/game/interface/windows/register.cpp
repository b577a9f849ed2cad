#include "game/interface/windows/register.h"

#include "game/interface/windows/level_up_window.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterWindows() { Register<LevelUpWindow>(); }

}  // namespace vt
