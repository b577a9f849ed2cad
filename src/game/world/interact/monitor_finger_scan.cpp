/*
 * Runs a door terminal that is opened by holding a scan pad. OnFrame advances the scan and copies
 * its progress to both sliders; on completion CompleteScan hides the pad, calls SetUsed, which
 * opens the door, and closes the view a second later. The canvas takes the pointer only between
 * OnInteract and OnEndInteract.
 */
#include "game/world/interact/monitor_finger_scan.h"

#include "game/state/audio_engine.h"
#include "game/world/interact/close_up.h"
#include "game/world/interact/door.h"
#include "game/world/interact/find_barrier.h"
#include "runtime/animation/clip_player.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/slider.h"

namespace vt {
namespace {

constexpr CloseUp kScannerView;
constexpr float kClosingDelay = 1;

}  // namespace

void MonitorFingerScan::Describe(Schema<MonitorFingerScan>& schema) {
  using T = MonitorFingerScan;
  schema.Base<InteractObject>().Field<&T::ui>("ui").Field<&T::monitorCamera>("monitorCamera");
  schema.Field<&T::biometricPanel>("biometricPanel").Field<&T::miniMapElement>("miniMapElement");
  schema.Field<&T::biometricSlider>("biometricSlider").Field<&T::biometricSlider2>("biometricSlider2");
  schema.Field<&T::targetDoorIdent>("targetDoorIdent").Field<&T::targetDoor>("targetDoor");
  schema.Method<&T::BiometricClickDown>("BiometricClickDown")
      .Method<&T::BiometricClickUp>("BiometricClickUp");
}

void MonitorFingerScan::PrepareObject() {
  // A door found by ident replaces the reference; otherwise targetDoor keeps the value it had.
  if (const Ref<Door> door = FindBarrier<Door>(object(), targetDoorIdent)) targetDoor = door;
  ui->Show();
}

void MonitorFingerScan::OnInteract() {
  if (RefuseWhileAttacked() || _alreadyUsed) return;
  kScannerView.Open(object(), *monitorCamera);
  ui->Get<Canvas>()->takesPointer = true;
}

void MonitorFingerScan::OnEndInteract() {
  kScannerView.Close(*monitorCamera);
  ui->Get<Canvas>()->takesPointer = false;
}

// Opens the door as well, so a restored save finds it open. The success sound stays in
// CompleteScan and is not played then.
void MonitorFingerScan::SetUsed() {
  InteractObject::SetUsed();
  miniMapElement->Hide();
  OpenDoor();
}

void MonitorFingerScan::OpenDoor() {
  ui->Get<ClipPlayer>()->Play();
  // A terminal without a door still plays its own clip.
  if (targetDoor) targetDoor->OpenDoor(true);
}

void MonitorFingerScan::LoadEditorComponentData(const XmlElement& element) {
  targetDoorIdent = element.Text("DoorIdent");
}

XmlElement& MonitorFingerScan::SaveEditorComponentData(XmlElement& element) const {
  return element.Set("DoorIdent", targetDoorIdent);
}

void MonitorFingerScan::OnFrame() {
  // Advance resets the progress when it returns true, so the sliders drop to 0 in that same frame.
  if (_scan.Advance()) CompleteScan();
  biometricSlider->SetValue(_scan.progress());
  biometricSlider2->SetValue(_scan.progress());
}

Routine MonitorFingerScan::CompleteScan() {
  biometricPanel->Hide();
  AudioEngine::Instance()->PlaySound("TerminalSuccess");
  SetUsed();
  co_await Seconds(kClosingDelay);
  OnEndInteract();
}

}  // namespace vt
