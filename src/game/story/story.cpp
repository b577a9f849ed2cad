/*
 * Gives the story scripts short ways to the step, the quests, the dialogues and the rating prompt.
 * Nothing is cached here: each call goes to the singletons that hold the state.
 */
#include "game/story/story.h"

#include "game/interface/hud/game_ui.h"
#include "game/interface/windows/dialogue_parser.h"
#include "game/interface/windows/rate_me.h"
#include "game/state/global_vars.h"
#include "game/state/quests_bd.h"

namespace vt::Story {
namespace {

constexpr std::string_view kStepVariable = "global_step";

}  // namespace

// The stored number is the enumerator's place: 0 is Arrived, 1 PowerRestored, 2 RocketFuelled.
// Reordering `Step` would change what a stored value means.
Step CurrentStep() { return static_cast<Step>(GlobalVars::Instance()->GetIntValue(kStepVariable)); }

void SetStep(Step step) { GlobalVars::Instance()->SetVarValue(kStepVariable, static_cast<int>(step)); }

LevelQuest& Quest(std::string_view ident) { return QuestsBD::Instance()->GetQuest(ident); }

LevelQuest::QuestStatus StatusOf(std::string_view questIdent) { return Quest(questIdent).questStatus; }

bool KeshIsLive() { return StatusOf("kesh_help") != LevelQuest::QuestStatus::Failed; }

void Talk(std::string_view dialogue, int branch) {
  GameUI::Instance()->dialogueParser->StartDialogue(dialogue, branch);
}

void AskForRating(const std::string& reason) {
  if (RateMe::Unanswered()) GameUI::Instance()->rateMePanel->ShowRateMePanel(reason);
}

}  // namespace vt::Story
