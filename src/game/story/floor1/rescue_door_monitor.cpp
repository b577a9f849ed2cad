/*
 * Works the intercom in two halves that meet in the story. The hero opens the close-up and rings,
 * and Ring ends by starting a conversation. The door opens through CallOpen, which changes the
 * screen, marks the intercom as used and closes the view. RestoreSave goes straight to SetUsed and
 * leaves the screen as it is.
 */
#include "game/story/floor1/rescue_door_monitor.h"

#include "game/state/audio_engine.h"
#include "game/story/story.h"
#include "game/world/interact/close_up.h"
#include "game/world/interact/door.h"
#include "game/world/interact/find_barrier.h"
#include "runtime/audio/sound_source.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

constexpr CloseUp kIntercomView;
constexpr float kTimeToAnswer = 1.5f;
constexpr float kTimeToLeave = 1;
constexpr Color kOpenColor{0.28f, 1, 0.46f, 1};

}  // namespace

void RescueDoorMonitor::Describe(Schema<RescueDoorMonitor>& schema) {
  using T = RescueDoorMonitor;
  schema.Base<InteractObject>().Field<&T::targetDoorIdent>("targetDoorIdent").Field<&T::UI>("UI");
  schema.Field<&T::miniMapElement>("miniMapElement").Field<&T::monitorCamera>("monitorCamera");
  schema.Method<&T::ClickButtonCall>("ClickButtonCall");
}

// This has to run before SetUsed or RestoreSave, since both may open the door through this
// reference.
void RescueDoorMonitor::PrepareObject() { door = FindBarrier<Door>(object(), targetDoorIdent); }

void RescueDoorMonitor::OnInteract() {
  if (RefuseWhileAttacked() || _alreadyUsed) return;
  kIntercomView.Open(object(), *monitorCamera);
  UI->Get<Canvas>()->takesPointer = true;
}

void RescueDoorMonitor::OnEndInteract() {
  UI->Get<Canvas>()->takesPointer = false;
  kIntercomView.Close(*monitorCamera);
}

Routine RescueDoorMonitor::Ring() {
  // With both buttons gone, the hero can neither leave during the call nor ring a second time.
  OnScreen("ButtonCancel").Hide();
  OnScreen("ButtonCall").Hide();
  OnScreen("CallWaitPanel").Show();
  Get<SoundSource>()->Play();
  co_await Seconds(kTimeToAnswer);

  OnScreen("CallWaitPanel").Hide();
  OnScreen("SpectrumMask").Show();
  Get<SoundSource>()->Stop();
  Story::Talk("rescue_monitor", 0);
}

Routine RescueDoorMonitor::CallOpen() {
  OpenDoor();
  AudioEngine::Instance()->PlaySound("TerminalOpen");
  // The view stays for one more second, so that the changed screen can be seen.
  co_await Seconds(kTimeToLeave);
  OnEndInteract();
}

void RescueDoorMonitor::OpenDoor() {
  for (const char* part : {"Head", "SpectrumMask", "ButtonCancel", "ButtonCall"}) OnScreen(part).Hide();
  OnScreen("DoorBack").Show();
  OnScreen("OpenText").Get<Text>()->color = kOpenColor;
  SetUsed();
}

void RescueDoorMonitor::SetUsed() {
  door->OpenDoor(true);
  InteractObject::SetUsed();
  miniMapElement->Hide();
}

void RescueDoorMonitor::RestoreSave(const LevelSaveFile::Special& record) {
  // A record without the field counts as unused, and the door is left alone.
  if (record.used.value_or(false)) SetUsed();
}

Object& RescueDoorMonitor::OnScreen(std::string_view name) const { return UI->At("Screen").At(name); }

}  // namespace vt
