#pragma once

#include "game/interface/menu/slot_window.h"

namespace vt {

/// Lists all slots, and loads the chosen one.
class LoadGameWindow : public SlotWindow {
public:
  static void Describe(Schema<LoadGameWindow>& schema);

  void ShowWindow();
  void ClickOnSlot(int index);
  void ClickConfirmLoad();
  void ClickCancelLoad() { Cancel(); }

  bool isMainMenu = false;
};

}  // namespace vt
