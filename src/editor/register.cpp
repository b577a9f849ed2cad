#include "editor/register.h"

#include "editor/frame/register.h"
#include "editor/inspector/register.h"
#include "game/register.h"

namespace vt {

void RegisterEditor() {
  RegisterGame();
  RegisterFrame();
  RegisterInspector();
}

}  // namespace vt
