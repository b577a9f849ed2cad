#include "runtime/register.h"

#include "runtime/navigation/register.h"
#include "runtime/physics/register.h"
#include "runtime/render/register.h"

namespace vt {

void RegisterRuntime() {
  RegisterRender();
  RegisterPhysics();
  RegisterNavigation();
}

}  // namespace vt
