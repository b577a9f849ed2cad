#pragma once

#include "game/interface/windows/game_window.h"

namespace vt {

class BattleArenaBuildingBase;
class Text;
struct BattleArenaBuildingBdItem;

/// Offers the buildings of the catalogue for an empty socket of the running arena.
class BuildWindow : public GameWindow {
public:
  static void Describe(Schema<BuildWindow>& schema);

  void ShowWindow(BattleArenaBuildingBase& socket);
  void UpdateWindow();
  void HideWindow() { Close(); }
  /// Does nothing when the hero cannot pay.
  void SelectBuild(int index);

  Ref<Object> content;  ///< One row for each building, in the catalogue's order.
  Ref<Text> currencyText;

private:
  static void UpdateRow(Object& row, const BattleArenaBuildingBdItem& entry);

  Ref<BattleArenaBuildingBase> _base;
};

}  // namespace vt
