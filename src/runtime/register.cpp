#include "runtime/register.h"

namespace vt {

void RegisterRuntime() {}

}  // namespace vt
