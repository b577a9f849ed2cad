#pragma once

#include "game/interface/windows/game_window.h"

namespace vt {

class PlayerPerk;

/// Offers the hero up to three perks that he does not have yet.
class LevelUpWindow : public GameWindow {
public:
  static void Describe(Schema<LevelUpWindow>& schema);

  /// A level gained while a choice is open waits its turn. With nothing left to offer, nothing opens.
  void ShowWindow();
  void SelectPerk(int index);
  void HideWindow();

  Ref<Object> perksContent;  ///< The three tiles.
  Ref<PlayerPerk> perk1, perk2, perk3;

private:
  void DrawPerks();

  int _waitingLevels = 0;
};

}  // namespace vt
