#pragma once

#include "game/interface/windows/game_window.h"

namespace vt {

class Slider;
class Text;

/// Lists the achievements with their progress, and counts the complete ones.
class AchievementsWindow : public GameWindow {
public:
  static void Describe(Schema<AchievementsWindow>& schema);

  void ShowWindow();
  void UpdateWindow();
  void HideWindow();

  Ref<Object> content;
  Ref<Text> countText;
  Ref<Slider> totalProgressSlider;
  Ref<Object> fab;

private:
  void OnFrame() override;
};

}  // namespace vt
