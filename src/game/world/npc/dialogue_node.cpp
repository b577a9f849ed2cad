/*
 * Gives a dialogue node its text and carries out its effects. There is one Call method for each
 * kind of effect, and none of them checks nodeAction, so the caller must choose the one that fits.
 * Delays are not handled here either: CallNodeEvent sends at once, and Dialogue does the waiting.
 */
#include "game/world/npc/dialogue_node.h"

#include "game/kit/localisation/qolt_localizator.h"
#include "game/state/quests_bd.h"
#include "game/world/floor/level_engine.h"
#include "runtime/scene/schema.h"

namespace vt {

void DialogueNode::Describe(Schema<DialogueNode>& schema) {
  using Self = DialogueNode;
  schema.Field<&Self::nodeAction>("nodeAction").Field<&Self::isPlayer>("isPlayer");
  schema.Field<&Self::opponentIdent>("opponentIdent").Field<&Self::opponentGo>("opponentGo");
  schema.Field<&Self::ruText>("ruText").Field<&Self::engText>("engText");
  schema.Field<&Self::useNodeAfterTime>("useNodeAfterTime").Field<&Self::NodeEvent>("NodeEvent");
  schema.Field<&Self::methodName>("methodName").Field<&Self::methodParameter>("methodParameter");
  schema.Field<&Self::layerName>("layerName").Field<&Self::layerShow>("layerShow");
  schema.Field<&Self::questNodeAction>("questNodeAction").Field<&Self::questIdent>("questIdent");
  schema.Field<&Self::questProgressModificator>("questProgressModificator");
}

// The reference points into this node, so it must not outlive it.
const std::string& DialogueNode::GetNodeText() const {
  return QOLTLocalizator::Instance()->currLanguage == Language::Russian ? ruText : engText;
}

void DialogueNode::CallNodeEvent() const {
  // The named event goes to the floor first, then the listeners linked to this node are invoked.
  LevelEngine::SendEvent(methodName, methodParameter);
  NodeEvent.Invoke();
}

void DialogueNode::CallLayerSwitch() const {
  LevelEngine::Instance()->SwitchLevelLayer(layerName, layerShow);
}

void DialogueNode::CallNodeQuest() const {
  LevelQuest* quest = QuestsBD::Instance()->FindQuest(questIdent);
  if (!quest) return;
  // The field is a plain int from content, so it may hold a value such as 7, which matches no case
  // and falls out of the switch.
  switch (questNodeAction) {
    case kAcceptQuest: return quest->AcceptQuest();
    case kCompleteQuest: return quest->SetQuestCompleted();
    case kAddQuestProgress: return quest->AddQuestProgress(questProgressModificator);
    case kFailQuest: return quest->SetQuestFailed();
  }
}

}  // namespace vt
