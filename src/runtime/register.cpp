#include "runtime/register.h"

#include "runtime/navigation/register.h"
#include "runtime/physics/register.h"

namespace vt {

void RegisterRuntime() {
  RegisterPhysics();
  RegisterNavigation();
}

}  // namespace vt
