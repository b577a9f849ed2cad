#pragma once

#include <string>

#include "game/interface/windows/game_window.h"
#include "runtime/scene/routine.h"

namespace vt {

class Button;

/// Asks the player to rate the game, and thanks him with credits.
class RateMe : public GameWindow {
public:
  static void Describe(Schema<RateMe>& schema);

  /// Whether the player has yet to rate the game or to refuse.
  static bool Unanswered();

  /// The reason goes into the report of the answer.
  void ShowRateMePanel(const std::string& reason);
  void HideRateMePanel() { Close(); }

  /// Stars are counted from 1.
  void ClickOnStar(int index);
  /// Needs a star. A high rating also opens the game's page in the store.
  void ConfirmRateAndroid();
  /// Leaves a button on the head-up display that opens the prompt again.
  void LaterRate();
  void RejectRate();

  Ref<Object> rateMePanel, delayPanel, rewardPanel;
  Ref<Object> starsContainer;  ///< Each star's first child lights it.
  Ref<Button> buttonRate;
  int estimate = 0;
  std::string showReason;

private:
  enum class Answer { None, Refused, Rated };

  Routine Reward();
  void Conclude(Answer answer, int stars);
};

}  // namespace vt
