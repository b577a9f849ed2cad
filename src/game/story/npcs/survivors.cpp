#include "game/story/npcs/survivors.h"

#include "game/interface/tutorial/tutorial_ui.h"
#include "game/story/floor1/floor1.h"
#include "game/story/floor1/story_state.h"
#include "game/world/npc/npc.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

using Status = LevelQuest::QuestStatus;

enum Branch { kFirstTalk, kRepeat, kThanks };

/// Read as a whole before anybody speaks, so that a missing quest leaves no talk half done.
struct Situation {
  bool PowerIsOut() const { return power == Status::Accepted; }
  bool RocketNeedsFuel() const { return power == Status::Completed && step == Story::Step::PowerRestored; }
  bool StoryIsOver() const { return wayBack == Status::Accepted; }

  Status power = Story::StatusOf("backup_power");
  Status wayBack = Story::StatusOf("return_to_rescure_zone_2");
  Story::Step step = Story::CurrentStep();
};

void Say(std::string_view dialogue, Branch branch = kFirstTalk) {
  Floor1::StartHubDialogue(dialogue, branch);
}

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
  if (favour == Status::ReadyToComplete) return Say(favourDialogue, kThanks);

  const Situation now;
  if (now.PowerIsOut()) {
    Say(smallTalk);
  } else if (now.RocketNeedsFuel() && favour == Status::Unknown) {
    Say(favourDialogue);
    HideMarker();
  } else if (now.RocketNeedsFuel() && favour == Status::Accepted) {
    Say(favourDialogue, kRepeat);
  }
  if (now.StoryIsOver()) TutorialUI::Instance()->ShowToBeContinued();
}

void IlvaneQuarle::OnNpcInteract() {
  const Situation now;
  if (now.PowerIsOut()) Say("ilvane_1");
  if (now.RocketNeedsFuel()) Say("ilvane_2");
  if (now.StoryIsOver()) TutorialUI::Instance()->ShowToBeContinued();
}

void MarekBrennik::OnNpcInteract() {
  const Status revenge = Story::StatusOf("kill_100");
  if (revenge == Status::ReadyToComplete) return Say("marek_1_complete");

  const Story::Step step = Story::CurrentStep();
  if (step != Story::Step::Arrived && step != Story::Step::PowerRestored) return;
  if (KeshIsLive()) return;
  if (revenge != Status::Unknown) return Say("marek_1_quest", kRepeat);
  Say("marek_1_quest");
  HideMarker();
}

bool MarekBrennik::KeshIsLive() const { return Story::KeshIsLive(); }

}  // namespace vt
