#pragma once

#include <string>

#include "runtime/scene/event.h"

namespace vt {

/// One step of a dialogue: a spoken line, or something that happens between lines.
struct DialogueNode {
  enum class NodeAction { Dialogue, TriggerEvent, LayerSwitcher, Quest };
  /// The values of `questNodeAction`.
  enum QuestAction : int { kAcceptQuest, kCompleteQuest, kAddQuestProgress, kFailQuest };

  static void Describe(Schema<DialogueNode>& schema);

  bool IsOpponentLine() const { return nodeAction == NodeAction::Dialogue && !isPlayer; }
  /// Dialogues are written in Russian and English only; the English serves all other languages.
  const std::string& GetNodeText() const;

  void CallNodeEvent() const;
  void CallLayerSwitch() const;
  /// Acts whatever the quest's status. An unknown quest or action does nothing.
  void CallNodeQuest() const;

  NodeAction nodeAction = NodeAction::Dialogue;

  // A line
  bool isPlayer = true;
  std::string opponentIdent;
  Ref<Object> opponentGo;  ///< Found by `Dialogue::PrepareDialogue`.
  std::string ruText;
  std::string engText;

  // An event
  float useNodeAfterTime = 0;
  std::string methodName;
  std::string methodParameter;
  Event NodeEvent;

  // A layer switch
  std::string layerName;
  bool layerShow = true;

  // A quest change, which may have a text too
  int questNodeAction = kAcceptQuest;
  std::string questIdent;
  int questProgressModificator = 0;
};

}  // namespace vt
