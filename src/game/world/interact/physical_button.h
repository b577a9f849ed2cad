#pragma once

#include "game/world/interact/interact_object.h"

namespace vt {

class Door;

/// A button on a wall that opens a door. The part that is pressed is the first child of its first child.
class PhysicalButton : public InteractObject {
public:
  static void Describe(Schema<PhysicalButton>& schema);

  void PrepareObject() override;
  void OnInteract() override;
  void OnEndInteract() override;
  void SetUsed() override;

  void ClickButton();

  std::string targetDoorIdent;
  Ref<Door> targetDoor;
  Ref<Object> ui;
  Ref<Object> cameraParent;
  Ref<Object> gizmo;  ///< Seen only in the editor.
};

}  // namespace vt
