#include "editor/register.h"

#include "game/register.h"

namespace vt {

void RegisterEditor() { RegisterGame(); }

}  // namespace vt
