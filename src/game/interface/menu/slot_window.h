#pragma once

#include <vector>

#include "game/interface/windows/game_window.h"
#include "game/state/saves/load_game_slot_data.h"

namespace vt {

/// What the save and load windows share: rows of slots, and a question before one is acted on.
class SlotWindow : public GameWindow {
public:
  static void Describe(Schema<SlotWindow>& schema);

  void UpdateWindow();
  void HideWindow();

  Ref<Object> content;  ///< Its children are the rows of the last slots: all four, or the player's three.
  Ref<Object> confirmPanel;
  std::vector<LoadGameSlotData> slots;

protected:
  void AskToConfirm();
  void Cancel();

  int _selectedSlot = 0;
};

}  // namespace vt
