/*
 * Picks what a survivor says from the quests and the story's step, read afresh at each talk. A
 * favour or revenge that is ready to complete is answered first and ends the visit. Otherwise the
 * power quest and the step decide between small talk, a request, a reminder and silence.
 */
#include "game/story/npcs/survivors.h"

#include "game/interface/tutorial/tutorial_ui.h"
#include "game/story/story.h"
#include "game/world/npc/npc.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

using Status = LevelQuest::QuestStatus;

// The later branches of a dialogue
constexpr int kRepeat = 1;
constexpr int kThanks = 2;

/// Read as a whole before anybody speaks, so that a missing quest leaves no talk half done.
struct Situation {
  bool PowerIsOut() const { return power == Status::Accepted; }
  // Both parts are needed: the power quest can stay completed while the step moves on to
  // RocketFuelled, and then the requests are over.
  bool RocketNeedsFuel() const { return power == Status::Completed && step == Story::Step::PowerRestored; }
  bool StoryIsOver() const { return wayBack == Status::Accepted; }

  Status power = Story::StatusOf("backup_power");
  Status wayBack = Story::StatusOf("return_to_rescure_zone_2");
  Story::Step step = Story::CurrentStep();
};

}  // namespace

void Survivor::Describe(Schema<Survivor>& schema) {
  schema.Method<&Survivor::OnNpcInteract>("OnNpcInteract");
}

void Survivor::HideMarker() const { Get<Npc>()->SetActiveQuestMarker(false); }

void FavourGiver::Describe(Schema<FavourGiver>& schema) {
  schema.Base<Survivor>().Method<&FavourGiver::PlayAnimation>("PlayAnimation");
}

void FavourGiver::Talk(std::string_view smallTalk, std::string_view favourDialogue,
                       std::string_view favourQuest) const {
  const Status favour = Story::StatusOf(favourQuest);
  // Thanks come before the situation is read, so a finished favour is honoured at any step of the
  // story.
  if (favour == Status::ReadyToComplete) return Story::Talk(favourDialogue, kThanks);

  const Situation now;
  if (now.PowerIsOut()) {
    Story::Talk(smallTalk);
  } else if (now.RocketNeedsFuel() && favour == Status::Unknown) {
    Story::Talk(favourDialogue);
    HideMarker();
  } else if (now.RocketNeedsFuel() && favour == Status::Accepted) {
    Story::Talk(favourDialogue, kRepeat);
  }
  // Tested apart from the branches above, so the notice does not depend on whether a line was
  // spoken.
  if (now.StoryIsOver()) TutorialUI::Instance()->ShowToBeContinued();
}

void IlvaneQuarle::OnNpcInteract() {
  const Situation now;
  // `power` cannot be Accepted and Completed at once, so at most one of these two dialogues
  // starts.
  if (now.PowerIsOut()) Story::Talk("ilvane_1");
  if (now.RocketNeedsFuel()) Story::Talk("ilvane_2");
  if (now.StoryIsOver()) TutorialUI::Instance()->ShowToBeContinued();
}

void MarekBrennik::OnNpcInteract() {
  const Status revenge = Story::StatusOf("kill_100");
  if (revenge == Status::ReadyToComplete) return Story::Talk("marek_1_complete");

  const Story::Step step = Story::CurrentStep();
  if (step != Story::Step::Arrived && step != Story::Step::PowerRestored) return;
  // With Kesh alive there is nothing to avenge, and the visit ends without a word.
  if (KeshIsLive()) return;
  // Any status but Unknown gets the reminder, so the request and the removal of the marker belong
  // to Unknown alone.
  if (revenge != Status::Unknown) return Story::Talk("marek_1_quest", kRepeat);
  Story::Talk("marek_1_quest");
  HideMarker();
}

bool MarekBrennik::KeshIsLive() const { return Story::KeshIsLive(); }

}  // namespace vt
