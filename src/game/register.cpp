#include "game/register.h"

#include "runtime/register.h"

namespace vt {

void RegisterGame() { RegisterRuntime(); }

}  // namespace vt
