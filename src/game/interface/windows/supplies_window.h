#pragma once

#include <string>

#include "game/interface/windows/game_window.h"

namespace vt {

/// Trades adverts for health, energy, armour, ammunition, or an end to the adverts that come unasked.
class SuppliesWindow : public GameWindow {
public:
  static void Describe(Schema<SuppliesWindow>& schema);

  void ShowWindow();
  void HideWindow() { Close(); }
  void UpdateWindow();

  /// A bonus is "hp", "mp", "armor", "pistol", "shotgun", "automat" or "ads".
  void ClickOnBonusButton(const std::string& bonus);
  /// The advert's reward.
  void GetBonus(const std::string& bonus);
  void ShowNoNeedInformer();

  Ref<Object> noNeedInformer;

private:
  void OnFrame() override;
};

}  // namespace vt
