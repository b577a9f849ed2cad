#pragma once

#include <string>
#include <string_view>

#include "game/state/level_quest.h"

/// What the scripts of all floors share. What reads a quest or variable that the game lacks throws, so a talk
/// or a beat reads all that it needs before it changes anything.
namespace vt::Story {

enum class Step { Arrived, PowerRestored, RocketFuelled };

Step CurrentStep();
void SetStep(Step step);

LevelQuest& Quest(std::string_view ident);
LevelQuest::QuestStatus StatusOf(std::string_view questIdent);

/// Kesh dies only when the hero leaves him behind on the floor below.
bool KeshIsLive();

void Talk(std::string_view dialogue, int branch = 0);
/// Opens the rating prompt, unless the player has answered it before.
void AskForRating(const std::string& reason);

}  // namespace vt::Story
