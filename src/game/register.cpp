#include "game/register.h"

#include "game/kit/localisation/register.h"
#include "game/state/register.h"
#include "runtime/register.h"

namespace vt {

void RegisterGame() {
  RegisterRuntime();
  RegisterState();
  RegisterLocalisation();
}

}  // namespace vt
