#pragma once

#include "game/interface/menu/slot_window.h"

namespace vt {

/// Lists the player's own slots, and saves into the chosen one.
class SaveGameWindow : public SlotWindow {
public:
  static void Describe(Schema<SaveGameWindow>& schema);

  /// Refuses, with a notice, while enemies are after the hero.
  void ShowWindow();
  /// `index` is the slot's number, from 1. Only a slot in use asks first.
  void ClickOnSlot(int index);
  void ClickConfirmSave();
  void ClickCancelSave() { Cancel(); }
  /// Shows an advert at every second call.
  void ShowInterstitial();
};

}  // namespace vt
