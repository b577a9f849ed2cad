/*
 * Gathers progress towards achievements and counts them. Progress enters through the catalogue,
 * which finds the entry by ident, lets it add the value and announce itself, and then starts a
 * save. The counts are worked out from the list on each call, so there is no stored total to keep
 * in step.
 */
#include "game/state/achievements_bd.h"

#include <algorithm>

#include "game/interface/hud/game_ui.h"
#include "game/state/saves/save_game_module.h"
#include "runtime/core/lists.h"
#include "runtime/scene/schema.h"

namespace vt {

void Achievement::Describe(Schema<Achievement>& schema) {
  schema.Field<&Achievement::ident>("ident").Field<&Achievement::enable>("enable").Field<&Achievement::icon>(
      "icon");
  schema.Field<&Achievement::names>("names").Field<&Achievement::descrs>("descrs");
  schema.Field<&Achievement::targetProgress>("targetProgress");
}

void Achievement::AddProgress(int value) {
  // Leaving here once complete keeps later progress from announcing the achievement again.
  if (IsComplete()) return;
  // Capped at the target: 8 of 10 plus 5 gives 10, not 13.
  currProgress = std::min(currProgress + value, targetProgress);
  // A disabled achievement still gathers progress and can complete; only the announcement is held
  // back.
  if (IsComplete() && enable) GameUI::Instance()->ShowAchievementUnlockedInformer(*this);
}

void AchievementsBD::Describe(Schema<AchievementsBD>& schema) {
  schema.Field<&AchievementsBD::achievements>("achievements");
  schema.Method<&AchievementsBD::AddAchievementsProgress>("AddAchievementsProgress");
  schema.Method<&AchievementsBD::GetCompletedAchievementsCount>("GetCompletedAchievementsCount");
}

void AchievementsBD::AddAchievementsProgress(std::string_view ident, int value) {
  Achievement* achievement = FindBy(achievements, &Achievement::ident, ident);
  if (!achievement) Fail("there is no achievement \"{}\"", ident);
  achievement->AddProgress(value);
  SaveGameModule::Instance()->StartSaveAchievements();
}

int AchievementsBD::GetTotalAchievementsCount() const {
  return static_cast<int>(std::ranges::count_if(achievements, &Achievement::enable));
}

int AchievementsBD::GetCompletedAchievementsCount() const {
  const auto counts = [](const Achievement& achievement) {
    return achievement.enable && achievement.IsComplete();
  };
  return static_cast<int>(std::ranges::count_if(achievements, counts));
}

}  // namespace vt
