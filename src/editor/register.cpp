#include "editor/register.h"

#include "editor/frame/register.h"
#include "game/register.h"

namespace vt {

void RegisterEditor() { 
  RegisterGame();
  RegisterFrame();
}

}  // namespace vt
