#pragma once

#include "game/world/interact/interact_object.h"

namespace vt {

/// The elevator's panel: the way from one floor to the next. Its children "button0" and so on are the keys.
class ElevatorPanel : public InteractObject {
public:
  static void Describe(Schema<ElevatorPanel>& schema);

  /// Keeps this floor in the working copy and loads that one. False, and he stays, when it cannot be written.
  static bool LeaveFor(int floor);
  /// Only the installation's first try at the elevator is reported.
  static void ReportRide(bool keshHelped);

  void OnInteract() override;
  void OnEndInteract() override;

  void ClickButtonCancel() { OnEndInteract(); }
  void ClickButtonSelectFloor(int floor);

  Ref<Object> camera;
  Ref<Object> ui;

private:
  void OnStart() override;
  bool OffersButton() const override { return canInteract; }

  int _currFloor = -1;
};

}  // namespace vt
