/*
 * Runs the game's registration first, then those of the editor's frame, placement, resources and
 * inspector in turn.
 */
#include "editor/register.h"

#include "editor/frame/register.h"
#include "editor/inspector/register.h"
#include "editor/placement/register.h"
#include "editor/resources/register.h"
#include "game/register.h"

namespace vt {

void RegisterEditor() {
  RegisterGame();
  RegisterFrame();
  RegisterPlacement();
  RegisterResources();
  RegisterInspector();
}

}  // namespace vt
