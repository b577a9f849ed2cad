/*
 * Runs the terminal that dims a laser door. Opening the view only shows the current power; moving
 * the slider reaches SetLaserIntense, which passes one value to the text, the drawn beams and the
 * door. At zero or below, ShutDown locks the slider, waits out the screen clip, then calls SetUsed
 * to open the door and finally closes the view.
 */
#include "game/world/interact/monitor_for_laser_door.h"

#include "game/kit/localisation/qolt_localizator.h"
#include "game/state/audio_engine.h"
#include "game/world/interact/find_barrier.h"
#include "game/world/interact/laser_door.h"
#include "runtime/animation/clip_player.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/image.h"
#include "runtime/ui/slider.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

constexpr int kPowerText = 150;
constexpr float kShutDownTime = 1.2f;
constexpr float kRestingPower = 0.01f;  ///< Not 0, which would shut the beams down once more.

}  // namespace

void MonitorForLaserDoor::Describe(Schema<MonitorForLaserDoor>& schema) {
  using T = MonitorForLaserDoor;
  schema.Base<ScreenTerminal>().Field<&T::laserSlider>("laserSlider").Field<&T::powerText>("powerText");
  schema.Field<&T::laserImages>("laserImages").Field<&T::targetDoor>("targetDoor");
  schema.Method<&T::SetLaserIntense>("SetLaserIntense");
}

void MonitorForLaserDoor::PrepareObject() {
  ScreenTerminal::PrepareObject();
  UI->Show();
  // A door found by its ident replaces the one set in the field; when none is found, the field
  // keeps what it had.
  if (const Ref<LaserDoor> door = FindBarrier<LaserDoor>(object(), targetDoorIdent)) targetDoor = door;
}

void MonitorForLaserDoor::OnInteract() {
  if (OpenView()) ShowPower(targetDoor ? targetDoor->laserIntense() : laserSlider->value());
}

void MonitorForLaserDoor::SetUsed() {
  ScreenTerminal::SetUsed();
  if (targetDoor) targetDoor->OpenDoor();
  laserSlider->interactable = false;
  laserSlider->SetValue(kRestingPower);
  for (const Ref<Image> beam : laserImages) beam->object().Hide();
}

void MonitorForLaserDoor::SetLaserIntense(float value) {
  ShowPower(value);
  for (const Ref<Image> beam : laserImages) beam->color = {1, 0.27f, 0.13f, value};
  if (targetDoor) targetDoor->SetLaserIntense(value);
  if (value <= 0) ShutDown();
}

void MonitorForLaserDoor::ShowPower(float value) {
  // The cast cuts the fraction off, so 0.456 reads 45%, and 0.005 reads 0% although the shutdown
  // has not begun.
  powerText->text = fmt::format("{}: {}%", Localise(kPowerText), static_cast<int>(value * 100));
}

Routine MonitorForLaserDoor::ShutDown() {
  // Locked before the wait, so that the slider cannot be moved during the 1.2 seconds of the clip.
  laserSlider->interactable = false;
  AudioEngine::Instance()->PlaySound("TerminalOpen");
  UI->At<ClipPlayer>("Screen").Play();
  co_await Seconds(kShutDownTime);
  SetUsed();
  OnEndInteract();
}

}  // namespace vt
