/*
 * Drives the first terminal's screen from the ringing call through the talk and the fingerprint to
 * the open door. `TutorialLevel` starts the call, shows the biometric panel and later asks for the
 * opening; the buttons reach the click methods registered here. The scan advances in `OnFrame`,
 * and finishing it starts the second part of the talk. The stages share one canvas, so each hides
 * the parts of the one before.
 */
#include "game/story/floor0/first_door_monitor.h"

#include "game/kit/analytics/collect_analytics.h"
#include "game/state/audio_engine.h"
#include "game/story/floor0/tutorial_level.h"
#include "game/story/story.h"
#include "game/world/cameras/camera_wall_detector.h"
#include "game/world/cameras/game_camera.h"
#include "game/world/interact/door.h"
#include "game/world/interact/monitor_for_door.h"
#include "runtime/animation/clip_player.h"
#include "runtime/audio/sound_source.h"
#include "runtime/physics/collider.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/image.h"
#include "runtime/ui/slider.h"

namespace vt {
namespace {

constexpr Color kConnectedColor{0, 0.44f, 0.5f, 0.59f};
constexpr std::string_view kCall = "first_monitor";

}  // namespace

void FirstDoorMonitor::Describe(Schema<FirstDoorMonitor>& schema) {
  using T = FirstDoorMonitor;
  schema.Field<&T::canvas>("canvas").Field<&T::background>("background").Field<&T::targetDoor>("targetDoor");
  schema.Field<&T::finger>("finger").Field<&T::phoneBack>("phoneBack");
  schema.Field<&T::buttonReject>("buttonReject").Field<&T::buttonAnswer>("buttonAnswer");
  schema.Field<&T::spectrum>("spectrum")
      .Field<&T::doorBack>("doorBack")
      .Field<&T::biometricPanel>("biometricPanel");
  schema.Field<&T::biometricSlider>("biometricSlider").Field<&T::biometricSlider2>("biometricSlider2");
  schema.Method<&T::ClickAnswer>("ClickAnswer")
      .Method<&T::ClickReject>("ClickReject")
      .Method<&T::CallOpen>("CallOpen");
  schema.Method<&T::BiometricClickDown>("BiometricClickDown")
      .Method<&T::BiometricClickUp>("BiometricClickUp");
}

// Hands the door on to the terminal, which is what opens it when used.
void FirstDoorMonitor::OnCreate() { Get<MonitorForDoor>()->targetDoor = targetDoor; }

void FirstDoorMonitor::StartIncomingCall() {
  // `ClickReject` switches the collider off, so each new ring has to switch it on again.
  Get<BoxCollider>()->SetEnabled(true);
  Get<SoundSource>()->Play();
  canvas->Show();
  canvas->Get<ClipPlayer>()->Play("ScreenCallAnimation");
}

void FirstDoorMonitor::ClickAnswer() {
  Get<SoundSource>()->Stop();
  canvas->Get<ClipPlayer>()->Stop();
  background->color = kConnectedColor;
  HideCall();
  spectrum->Show();
  AudioEngine::Instance()->PlaySound("SaveGame");
  Story::Talk(kCall, 0);
  CollectAnalytics::LogProgress("Floor0_Progress", "monitor_answer", "floor0_step1");
}

void FirstDoorMonitor::ClickReject() {
  CloseView();
  // The next ring is three seconds away, so hiding and silencing the screen below does not cut it
  // off.
  TutorialLevel::Instance()->StartMonitorCall();
  canvas->Hide();
  Get<BoxCollider>()->SetEnabled(false);
  Get<SoundSource>()->Stop();
}

void FirstDoorMonitor::BiometricClickUp() {
  _scan.Stop();
  // Shows the stopped scan at once instead of on the next frame.
  ShowProgress();
}

void FirstDoorMonitor::BiometricComplete() {
  // Stops the scan as a lifted finger would, so that completion is not reported again while the
  // finger stays down.
  BiometricClickUp();
  biometricPanel->Hide();
  spectrum->Show();
  Story::Talk(kCall, 1);
}

void FirstDoorMonitor::CallOpen() {
  // Using the terminal opens the door, and brings us back here.
  if (MonitorForDoor& terminal = *Get<MonitorForDoor>(); !terminal.alreadyUsed()) return terminal.SetUsed();
  HideCall();
  spectrum->Hide();
  doorBack->Show();
  canvas->Show();
}

void FirstDoorMonitor::CloseView() {
  Get<MonitorForDoor>()->OnEndInteract();
  GameCamera::Instance()->wallDetector().SetWork(false);
}

void FirstDoorMonitor::OnFrame() {
  // Handled before the sliders are set, so they show the state after completion.
  if (_scan.Advance()) BiometricComplete();
  ShowProgress();
}

void FirstDoorMonitor::HideCall() {
  for (const Ref<Object> part : {finger, phoneBack, buttonReject, buttonAnswer}) part->Hide();
}

void FirstDoorMonitor::ShowProgress() {
  biometricSlider->SetValue(_scan.progress());
  biometricSlider2->SetValue(_scan.progress());
}

}  // namespace vt
