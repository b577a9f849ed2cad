/*
 * Joins an interactive object to a FingerScan, with the pad's press and release starting and
 * resetting the scan, and the frame hook watching for its end.
 */
#pragma once

#include "game/level_file/save_load_editor_component.h"
#include "game/world/interact/finger_scan.h"
#include "game/world/interact/interact_object.h"
#include "runtime/scene/routine.h"

namespace vt {

class Door;
class Slider;

/// A terminal that opens a door once the player has held its scan pad long enough.
class MonitorFingerScan : public InteractObject, public ISaveLoadEditorComponent {
public:
  static void Describe(Schema<MonitorFingerScan>& schema);

  void PrepareObject() override;
  void OnInteract() override;
  void OnEndInteract() override;
  void SetUsed() override;
  void OpenDoor();

  void BiometricClickDown() { _scan.Begin(); }
  // Letting go early throws the progress away, so every press starts from 0.
  void BiometricClickUp() { _scan.Stop(); }

  void LoadEditorComponentData(const XmlElement& element) override;
  XmlElement& SaveEditorComponentData(XmlElement& element) const override;

  Ref<Object> ui;  ///< The screen's canvas.
  Ref<Object> monitorCamera;
  Ref<Object> biometricPanel;
  Ref<Slider> biometricSlider, biometricSlider2;
  Ref<Object> miniMapElement;
  // Saved with the level as "DoorIdent", and used by PrepareObject to look up targetDoor.
  std::string targetDoorIdent;
  Ref<Door> targetDoor;

private:
  void OnFrame() override;

  Routine CompleteScan();

  FingerScan _scan;
};

}  // namespace vt
