/*
 * Registers the floor's types in one call: the floor with its tutorial and door parts, then the
 * machines, then the wall scene.
 */
#include "game/story/floor1/register.h"

#include "game/story/floor1/floor1.h"
#include "game/story/floor1/floor1_tutorial_arrows.h"
#include "game/story/floor1/power_generator.h"
#include "game/story/floor1/psi_tutorial_glass_obj.h"
#include "game/story/floor1/qte_wall.h"
#include "game/story/floor1/qte_wall_ui.h"
#include "game/story/floor1/quest_pipes.h"
#include "game/story/floor1/rescue_door_monitor.h"
#include "game/story/floor1/rocket_fuel_station.h"
#include "game/story/floor1/wall_qte_aim.h"
#include "runtime/scene/schema.h"

namespace vt {

// The types are passed as template arguments, so a type added here also needs its header included
// above.
void RegisterFloor1() {
  Register<Floor1, Floor1TutorialArrows, PsiTutorialGlassObj, RescueDoorMonitor>();
  Register<PowerGenerator, QuestPipes, RocketFuelStation>();
  Register<QteWall, QteWallUI, WallQteAim>();
}

}  // namespace vt
