#pragma once

#include "game/world/interact/interact_object.h"
#include "runtime/scene/event.h"

namespace vt {

/// A terminal that is worked on its own screen, in a close-up, and opens a barrier.
class ScreenTerminal : public InteractObject {
public:
  static void Describe(Schema<ScreenTerminal>& schema);

  void PrepareObject() override;
  void OnEndInteract() override;
  void SetUsed() override;

  void ClickButtonCancel();

  std::string targetDoorIdent;
  Ref<Object> UI;  ///< The screen's canvas.
  Ref<Object> miniMapElement;
  Ref<Object> visualMarker;  ///< Floats above it; its first child says that the terminal is still to be used.
  Ref<Object> monitorCamera;
  Event onCompleteEvent;

protected:
  /// False when the terminal is spent, or the hero is under attack.
  bool OpenView();

private:
  void SetViewed(bool viewed);
};

}  // namespace vt
