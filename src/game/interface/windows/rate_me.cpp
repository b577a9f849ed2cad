/*
 * Runs the rating prompt from the stars to one of three endings: rated, refused or later. A rating
 * of any height leads through a timed wait to the credits, and the first two endings meet in
 * Conclude, which stores the answer and reports it. Postponing stores no answer, so Unanswered
 * keeps its result.
 */
#include "game/interface/windows/rate_me.h"

#include "game/interface/hud/game_ui.h"
#include "game/kit/analytics/collect_analytics.h"
#include "game/kit/settings.h"
#include "game/state/bag.h"
#include "game/state/saves/save_game_module.h"
#include "runtime/animation/clip_player.h"
#include "runtime/device/preferences.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/button.h"
#include "runtime/ui/groups.h"

namespace vt {
namespace {

// Holds an Answer as a number, so changing the order of that enum would change the meaning of
// answers already stored.
constexpr std::string_view kAnswerKey = "RATE_ME";
constexpr std::string_view kPostponedKey = "RATE_ME_REMEMBER";
constexpr int kStarsForStore = 4;
constexpr float kRewardDelay = 5.5f;
constexpr int kRewardCredits = 200;

Object& ReminderButton() { return GameUI::Instance()->At("Main/ButtonShowRateMePanel"); }

}  // namespace

void RateMe::Describe(Schema<RateMe>& schema) {
  schema.Field<&RateMe::rateMePanel>("rateMePanel").Field<&RateMe::delayPanel>("delayPanel");
  schema.Field<&RateMe::rewardPanel>("rewardPanel").Field<&RateMe::starsContainer>("starsContainer");
  schema.Field<&RateMe::buttonRate>("buttonRate");
  schema.Method<&RateMe::ShowRateMePanel>("ShowRateMePanel")
      .Method<&RateMe::HideRateMePanel>("HideRateMePanel");
  schema.Method<&RateMe::ClickOnStar>("ClickOnStar")
      .Method<&RateMe::ConfirmRateAndroid>("ConfirmRateAndroid");
  schema.Method<&RateMe::LaterRate>("LaterRate").Method<&RateMe::RejectRate>("RejectRate");
}

bool RateMe::Unanswered() { return Preferences::GetInt(kAnswerKey) == static_cast<int>(Answer::None); }

void RateMe::ShowRateMePanel(const std::string& reason) {
  showReason = reason;
  Get<OpacityGroup>()->opacity = 0;
  Open("ShowRateMePanel");
}

void RateMe::ClickOnStar(int index) {
  // The index counts from 1 and the children from 0, so a click on star 3 lights children 0, 1 and
  // 2.
  for (int i = 0; i < starsContainer->childCount(); ++i)
    starsContainer->Child(i).Child(0).SetActive(i < index);
  estimate = index;
  buttonRate->interactable = true;
}

void RateMe::ConfirmRateAndroid() {
  if (estimate <= 0) return;
  // Four stars or more open the store page; three go straight to the reward.
  if (estimate >= kStarsForStore) Settings::OpenAddress("gameStore");
  Reward();
}

Routine RateMe::Reward() {
  rateMePanel->Hide();
  delayPanel->Show();
  // The open window has stopped game time, so the wait is counted in real seconds; one in game
  // time would not end.
  co_await RealSeconds(kRewardDelay);
  delayPanel->Hide();
  rewardPanel->Show();

  // Credits go into the bag before the save, so that the save includes them. The checkpoint notice
  // appears only if the save succeeds.
  Bag::Instance()->AddCredit(kRewardCredits);
  if (SaveGameModule::Instance()->SaveGame(SaveGameModule::kCheckpointSlot))
    GameUI::Instance()->At("Main/CheckPointInformer").Show();
  ReminderButton().Hide();
  Conclude(Answer::Rated, estimate);
}

void RateMe::LaterRate() {
  HideRateMePanel();
  Preferences::SetInt(kPostponedKey, 1);
  Object& button = ReminderButton();
  // Made clear before it is shown, so the button does not appear at full strength ahead of its
  // clip.
  button.Get<OpacityGroup>()->opacity = 0;
  button.Show();
  button.Get<ClipPlayer>()->Play();
}

void RateMe::RejectRate() {
  HideRateMePanel();
  Conclude(Answer::Refused, 0);
}

void RateMe::Conclude(Answer answer, int stars) {
  Preferences::SetInt(kAnswerKey, static_cast<int>(answer));
  // A final answer of either kind also clears the mark that LaterRate set.
  Preferences::SetInt(kPostponedKey, 0);
  CollectAnalytics::LogEvent("rate_us", {{"show_reason", showReason}, {"rate_result", stars}}, true,
                             CollectAnalytics::CollectType::Infinity);
}

}  // namespace vt
