/*
 * Registers the doors, triggers, terminals and other interactive objects of the world with the
 * scene runtime, in three calls that differ only in the types they list.
 */
#include "game/world/interact/register.h"

#include "game/interface/windows/teleport_window.h"
#include "game/world/interact/checkpoint_trigger.h"
#include "game/world/interact/document_object.h"
#include "game/world/interact/door.h"
#include "game/world/interact/elevator_panel.h"
#include "game/world/interact/game_trigger.h"
#include "game/world/interact/laser_door.h"
#include "game/world/interact/metall_wall.h"
#include "game/world/interact/monitor_finger_scan.h"
#include "game/world/interact/monitor_for_door.h"
#include "game/world/interact/monitor_for_laser_door.h"
#include "game/world/interact/physical_button.h"
#include "game/world/interact/safe_object.h"
#include "game/world/interact/special_item.h"
#include "game/world/interact/teleport.h"
#include "runtime/scene/schema.h"

namespace vt {

// ScreenTerminal is not listed, being the base that MonitorForLaserDoor names in its own Describe.
// TeleportWindow comes from the interface, but is listed here beside the Teleport that opens it.
void RegisterInteract() {
  Register<Door, LaserDoor, GameTrigger, CheckpointTrigger>();
  Register<MonitorForDoor, MonitorFingerScan, MonitorForLaserDoor, PhysicalButton, SafeObject>();
  Register<ElevatorPanel, Teleport, DocumentObject, SpecialItem, MetallWall, TeleportWindow>();
}

}  // namespace vt
