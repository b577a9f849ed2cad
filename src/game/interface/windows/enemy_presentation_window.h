#pragma once

#include "game/interface/windows/game_window.h"

namespace vt {

/// Introduces a kind of monster: its figure on a stage, beside a page about it.
class EnemyPresentationWindow : public GameWindow {
public:
  static void Describe(Schema<EnemyPresentationWindow>& schema);

  /// An unknown kind is logged and opens nothing.
  void ShowWindow(std::string_view enemyName);
  void HideWindow();

  Ref<Object> enemyPedestal;

private:
  void OnFrame() override;
};

}  // namespace vt
