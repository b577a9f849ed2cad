// The panels of what blocks the way, and of what opens it.

#include "editor/inspector/kind_panel.h"
#include "editor/inspector/register.h"
#include "game/world/interact/door.h"
#include "game/world/interact/elevator_panel.h"
#include "game/world/interact/laser_door.h"
#include "game/world/interact/metall_wall.h"
#include "game/world/interact/monitor_finger_scan.h"
#include "game/world/interact/monitor_for_door.h"
#include "game/world/interact/monitor_for_laser_door.h"
#include "game/world/interact/physical_button.h"
#include "runtime/physics/collider.h"

namespace vt {
namespace {

/// Opening switches off the collider by which the editor picks a door.
void KeepPickable(const Barrier& barrier) { barrier.Get<BoxCollider>()->SetEnabled(true); }

}  // namespace

// Edits a door's open state by calling the door, and its ident and icon as plain fields through
// bindings.
class InspectorDoor : public KindPanel<Door> {
public:
  static void Describe(Schema<InspectorDoor>& schema) {
    // The first name in a binding is the row that shows the field, the second the operation that
    // stores it, so both have to match the panel's content. The icon is shifted by one: option 0
    // stores -1 for no icon, and a stored 2 shows option 3.
    Controls(schema)
        .Setter<&InspectorDoor::SetState>("SetState")
        .Bind<&Door::ident>("inputIdent", "SetIdent")
        .Bind<&Door::iconIndex, kAfterNone>("selectorIcon", "SetIcon");
  }

private:
  // The state comes from a method, not from a field that a binding could show, so it is read anew
  // on each redraw.
  void Fill() override { Line("dropdownState").Show(component->DoorIsOpened()); }

  void SetState(bool open) {
    // The door has to act first: were the collider switched on before `OpenDoor`, opening would
    // switch it off again and the door could no longer be picked.
    open ? component->OpenDoor(true) : component->CloseDoor();
    KeepPickable(*component);
  }
};

class InspectorLaserDoor : public KindPanel<LaserDoor> {
public:
  static void Describe(Schema<InspectorLaserDoor>& schema) {
    Controls(schema)
        .Setter<&InspectorLaserDoor::SetState>("SetState")
        .Bind<&LaserDoor::ident>("inputIdent", "SetIdent");
  }

private:
  void Fill() override { Line("dropdownState").Show(component->DoorIsOpened()); }

  void SetState(bool open) {
    // Both branches are followed by the same step as for an ordinary door, in the same order, so
    // that an opened laser door can still be picked.
    open ? component->OpenDoor() : component->CloseDoor();
    KeepPickable(*component);
  }
};

class InspectorMonitorForDoor : public KindPanel<MonitorForDoor> {
public:
  static void Describe(Schema<InspectorMonitorForDoor>& schema) {
    using Terminal = MonitorForDoor;
    Controls(schema)
        .Bind<&Terminal::targetDoorIdent>("inputIdent", "SetIdent")
        .Bind<&Terminal::containAd>("toggleAd", "SetContainAd")
        .Bind<&Terminal::screenType>("dropdownScreenType", "SetScreenType")
        .Bind<&Terminal::keyForOpen>("dropdownKey", "SetKeyForOpen")
        .Bind<&Terminal::passwordForOpen>("inputPassword", "SetPassword")
        .Bind<&Terminal::interactCustomEvent>("inputInteractCustomEvent", "SetInteractCustomEvent")
        .Bind<&Terminal::openCustomEvent>("inputOpenCustomEvent", "SetOpenCustomEvent");
  }

private:
  // Runs before the bound fields are shown, and again after one of them is stored, so choosing
  // another screen type moves the locks at once.
  void Fill() override {
    using enum MonitorForDoor::ScreenType;
    const auto screen = component->screenType;
    if (screen == BiometricLock || screen == Custom) return;
    // A `CardLock` screen leaves the key usable and locks the password; a `NumericalLock` screen
    // does the reverse. Any other type that gets this far locks both.
    Line("dropdownKey").Lock(screen != CardLock);
    Line("inputPassword").Lock(screen != NumericalLock);
  }
};

class InspectorFingerScanMonitor : public KindPanel<MonitorFingerScan> {
public:
  static void Describe(Schema<InspectorFingerScanMonitor>& schema) {
    // The bound ident is all that is edited here, so the base's empty `Fill` is enough.
    Controls(schema).Bind<&MonitorFingerScan::targetDoorIdent>("inputIdent", "SetIdent");
  }
};

class InspectorMonitorForLaserDoor : public KindPanel<MonitorForLaserDoor> {
public:
  static void Describe(Schema<InspectorMonitorForLaserDoor>& schema) {
    Controls(schema).Bind<&MonitorForLaserDoor::targetDoorIdent>("inputIdent", "SetIdent");
  }
};

class InspectorPhysicalButton : public KindPanel<PhysicalButton> {
public:
  static void Describe(Schema<InspectorPhysicalButton>& schema) {
    Controls(schema).Bind<&PhysicalButton::targetDoorIdent>("inputIdent", "SetIdent");
  }
};

class InspectorElevator : public KindPanel<ElevatorPanel> {
public:
  static void Describe(Schema<InspectorElevator>& schema) {
    Controls(schema).Bind<&ElevatorPanel::canInteract>("toggleInteractable", "SetInteractable");
  }
};

class InspectorMetallWall : public KindPanel<MetallWall> {
public:
  static void Describe(Schema<InspectorMetallWall>& schema) {
    Controls(schema).Bind<&MetallWall::canInteract>("toggleInteractable", "SetInteractable");
  }
};

void RegisterDoorPanels() {
  // A panel class added to this file needs an entry here too, as this list is what hands the
  // classes to `Register`.
  Register<InspectorDoor, InspectorLaserDoor, InspectorMonitorForDoor, InspectorFingerScanMonitor,
           InspectorMonitorForLaserDoor, InspectorPhysicalButton, InspectorElevator, InspectorMetallWall>();
}

}  // namespace vt
