/*
 * Shows the achievements as rows with progress bars under a total count. ShowWindow rebuilds the
 * contents before opening, so the figures are those of that moment. The button and the Escape key
 * both close it through HideWindow, and so make the same sound.
 */
#include "game/interface/menu/achievements_window.h"

#include "game/state/achievements_bd.h"
#include "game/state/audio_engine.h"
#include "game/state/common.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/slider.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

float Share(int part, int whole) {
  // An empty catalogue gives 0 instead of a division by zero.
  return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

void FillRow(const Object& row, const Achievement& achievement) {
  // A target of at least 1 keeps the division below valid, and the cap stops the bar at full: 7 of
  // 5 counts as 5 of 5.
  const int target = std::max(achievement.targetProgress, 1);
  const int progress = std::min(achievement.currProgress, target);
  row.At<Image>("Icon").sprite = achievement.icon;
  row.At<Text>("Name").text = achievement.GetName();
  row.At<Text>("Descr").text = achievement.GetDescr();
  row.At<Slider>("SliderProgress").SetValue(Share(progress, target));
  // The percentage is rounded down, so 2 of 3 reads 66%. The 64-bit product keeps large counts,
  // such as 30 million, from overflowing.
  row.At<Text>("TextProgress").text = fmt::format("{}%", int64_t{100} * progress / target);
  row.At("Complete").SetActive(achievement.IsComplete());
}

}  // namespace

void AchievementsWindow::Describe(Schema<AchievementsWindow>& schema) {
  using Self = AchievementsWindow;
  schema.Field<&Self::content>("content").Field<&Self::fab>("fab").Field<&Self::countText>("countText");
  schema.Field<&Self::totalProgressSlider>("totalProgressSlider");
  schema.Method<&Self::ShowWindow>("ShowWindow").Method<&Self::HideWindow>("HideWindow");
}

void AchievementsWindow::ShowWindow() {
  UpdateWindow();
  Open("ShowAchievementsWindow");
}

void AchievementsWindow::UpdateWindow() {
  const AchievementsBD& catalogue = *AchievementsBD::Instance();
  const int completed = catalogue.GetCompletedAchievementsCount();
  const int total = catalogue.GetTotalAchievementsCount();
  countText->text = fmt::format("{} / {}", completed, total);
  totalProgressSlider->SetValue(Share(completed, total));

  // Without this, each update would add a second set of rows below the old one.
  Common::RemoveAllChildsInParent(*content);
  for (const Achievement& achievement : catalogue.achievements) {
    if (achievement.enable) FillRow(Instantiate(*fab, content), achievement);
  }
}

void AchievementsWindow::HideWindow() {
  Close();
  AudioEngine::Instance()->PlaySound("Click5");
}

void AchievementsWindow::OnFrame() {
  if (EscapePressed()) HideWindow();
}

}  // namespace vt
