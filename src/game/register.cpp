/*
 * Calls the registration functions of the runtime and of the game's parts one after another, in a
 * fixed sequence. It keeps no state and passes nothing between the calls, so the order of the
 * lines is the only thing that relates one part to the next. A new register function for a part
 * needs its include above and its call in this list.
 */
#include "game/register.h"

#include "game/interface/hud/register.h"
#include "game/interface/menu/register.h"
#include "game/interface/windows/register.h"
#include "game/kit/localisation/register.h"
#include "game/kit/register.h"
#include "game/kit/widgets/register.h"
#include "game/state/register.h"
#include "game/story/floor0/register.h"
#include "game/story/floor1/register.h"
#include "game/story/npcs/register.h"
#include "game/story/showroom/register.h"
#include "game/story/test_drom/register.h"
#include "game/world/arena/register.h"
#include "game/world/behaviours/register.h"
#include "game/world/cameras/register.h"
#include "game/world/enemy/register.h"
#include "game/world/floor/register.h"
#include "game/world/interact/register.h"
#include "game/world/items/register.h"
#include "game/world/npc/register.h"
#include "game/world/optimisation/register.h"
#include "game/world/player/register.h"
#include "game/world/props/register.h"
#include "runtime/register.h"

namespace vt {

void RegisterGame() {
  // The layer under the game goes first, so that its components are already registered when the
  // game's own parts follow.
  RegisterRuntime();
  RegisterState();
  RegisterLocalisation();
  RegisterWidgets();
  RegisterBehaviours();
  RegisterFloor();
  RegisterProps();
  RegisterInteract();
  RegisterItems();
  RegisterNpc();
  RegisterPlayer();
  RegisterEnemies();
  RegisterArenas();
  RegisterOptimisation();
  RegisterHud();
  RegisterCameras();
  RegisterWindows();
  RegisterMenu();
  RegisterFloor1();
  RegisterSurvivors();
  RegisterShowroom();
  RegisterTestDrom();
  RegisterFloor0();
  RegisterKit();
}

}  // namespace vt
