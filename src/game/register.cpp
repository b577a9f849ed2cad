#include "game/register.h"

#include "game/kit/localisation/register.h"
#include "runtime/register.h"

namespace vt {

void RegisterGame() {
  RegisterRuntime();
  RegisterLocalisation();
}

}  // namespace vt
