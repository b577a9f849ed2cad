#pragma once

#include "game/world/interact/finger_scan.h"
#include "runtime/scene/component.h"

namespace vt {

class Door;
class Image;
class Slider;

}  // namespace vt

namespace vt::GameLeveles::TutorialLevel {

/// The screen of the first door's terminal: it rings, speaks, takes a fingerprint and opens the door.
class FirstDoorMonitor : public Component {
public:
  static void Describe(Schema<FirstDoorMonitor>& schema);

  void StartIncomingCall();
  void ClickAnswer();
  /// The caller tries again.
  void ClickReject();

  void BiometricClickDown() { _scan.Begin(); }
  void BiometricClickUp();
  void BiometricComplete();

  /// The terminal beside it sends this too, which is how a save brings the last screen back.
  void CallOpen();
  /// Gives the view back to the fixed camera of the opening.
  void CloseView();

  Ref<Object> canvas;
  Ref<Image> background;
  Ref<Object> finger, phoneBack, buttonReject, buttonAnswer;
  Ref<Object> spectrum;
  Ref<Object> biometricPanel;
  Ref<Slider> biometricSlider, biometricSlider2;
  Ref<Object> doorBack;
  Ref<Door> targetDoor;

private:
  void OnCreate() override;
  void OnFrame() override;

  void HideCall();
  void ShowProgress();

  FingerScan _scan;
};

}  // namespace vt::GameLeveles::TutorialLevel

namespace vt {

using GameLeveles::TutorialLevel::FirstDoorMonitor;

}  // namespace vt
