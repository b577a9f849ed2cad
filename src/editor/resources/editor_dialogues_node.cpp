// How the dialogue editor shows one node, in its row and in the node editor, and edits it.

#include "editor/frame/engine.h"
#include "editor/resources/editor_dialogues.h"
#include "editor/resources/typed_number.h"
#include "game/state/quests_bd.h"
#include "runtime/ui/input_field.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

/// By `nodeAction`. A row and the node editor each have a group of these names.
constexpr std::string_view kGroups[] = {"DIALOGUE", "TRIGGER_EVENT", "LAYER_SWITCHER", "QUEST"};
/// By `questNodeAction`.
constexpr std::string_view kQuestActions[] = {"[>] Give Quest", "[!] Complete Quest",
                                              "[+] Add Quest Progress", "[X] Quest Failed"};

// Shows the one group that belongs to the node's action and hides the other three. The action
// serves as an index, so kGroups must keep the order of the enum.
void ShowGroupOf(const DialogueNode& node, const Object& owner) {
  for (const std::string_view group : kGroups)
    owner.At(group).SetActive(group == kGroups[static_cast<int>(node.nodeAction)]);
}

bool IsSpoken(const DialogueNode& node) { return node.nodeAction == DialogueNode::NodeAction::Dialogue; }

// Decides both whether the progress input is open and whether its value is accepted.
bool AddsProgress(const DialogueNode& node) {
  return node.questNodeAction == DialogueNode::kAddQuestProgress;
}

/// The overlay stops only the pointer, so the Tab key is kept out as well.
void Lock(const Object& field, bool locked) {
  field.At("StopPanel").SetActive(locked);
  field.At<InputField>("Input").interactable = !locked;
}

}  // namespace

// Ties the node's fields to the controls of the node editor. Bind names a field with its control
// and setter; the controls behind a Setter need more than a plain copy, and PrepareNodeEditor
// shows them. The Russian and English texts are bound twice, so the dialogue and quest groups edit
// the same two strings.
void EditorDialogues::DescribeNodeEditor(Schema<EditorDialogues>& schema) {
  using Self = EditorDialogues;
  using Node = DialogueNode;
  Controls(schema)
      .Bind<&Node::nodeAction>("NodeType/Dropdown", "SwitchNodeType")
      .Setter<&Self::SetNodeUseDelay>("SetNodeUseDelay")
      .Setter<&Self::SwitchIsPlayer>("SwitchIsPlayer")
      .Bind<&Node::opponentIdent>("DIALOGUE/OpponentIdent/Input", "SetOpponentIdent")
      .Bind<&Node::ruText>("DIALOGUE/RuText/Input", "SetRusText")
      .Bind<&Node::engText>("DIALOGUE/LocalizationInput", "SetLocalizationText")
      .Bind<&Node::methodName>("TRIGGER_EVENT/TriggerName/Input", "SetEventMethodName")
      .Bind<&Node::methodParameter>("TRIGGER_EVENT/Parameter/Input", "SetEventParameter")
      .Bind<&Node::layerName>("LAYER_SWITCHER/LayerName/Input", "SetLayerName")
      .Setter<&Self::SetLayerShow>("SetLayerShow")
      .Bind<&Node::questNodeAction>("QUEST/Action/Dropdown", "SetQuestAction")
      .Setter<&Self::SetQuestIdent>("SetQuestIdent")
      .Setter<&Self::SetQuestProgressModificator>("SetQuestProgressModificator")
      .Bind<&Node::ruText>("QUEST/RuText/Input", "SetQuestRusText")
      .Bind<&Node::engText>("QUEST/LocalizationInput", "SetQuestLocalizationText");
}

// Draws the selected node in both places, so its row follows what is changed in the node editor.
void EditorDialogues::Fill() {
  PrepareNodeEditor(Edited());
  UpdateNode(Edited(), *_currNode);
}

// Writes the labels of all four groups, hidden ones included, so a later change of action finds
// them filled. It is static and works from its arguments, so it serves rows that are not selected
// too.
void EditorDialogues::UpdateNode(const DialogueNode& node, Object& row) {
  const auto label = [&](std::string_view path) -> std::string& { return row.At<Text>(path).text; };
  ShowGroupOf(node, row);
  // A spoken node shows no delay even if one is stored. A trigger node with a delay of 3 reads
  // "Use after 3 sec.", and one with 0 shows nothing.
  const bool delayed = node.useNodeAfterTime > 0 && !IsSpoken(node);
  label("_delayTime") = delayed ? fmt::format("Use after {} sec.", ToText(node.useNodeAfterTime)) : "";

  row.At("DIALOGUE/isPlayer").SetActive(node.isPlayer);
  label("DIALOGUE/Name") = node.isPlayer ? "Player" : node.opponentIdent;
  label("DIALOGUE/Input/Text") = node.ruText;
  label("TRIGGER_EVENT/Method") = node.methodName;
  label("TRIGGER_EVENT/Parameter") = node.methodParameter;
  label("LAYER_SWITCHER/Layer") = node.layerName;
  label("LAYER_SWITCHER/Action") = node.layerShow ? "Show" : "Hide";

  // The quest action is a plain number and may lie outside the four names, so it is checked before
  // it is used as an index.
  const bool known = node.questNodeAction >= 0 && node.questNodeAction < std::ssize(kQuestActions);
  if (known) label("QUEST/Action") = kQuestActions[node.questNodeAction];
  label("QUEST/Ident") = node.questIdent;
  // The number appears where it has a use, and also beside an unknown action.
  label("QUEST/Modificator") = AddsProgress(node) || !known ? ToText(node.questProgressModificator) : "";
}

void EditorDialogues::PrepareNodeEditor(const DialogueNode& node) {
  ShowGroupOf(node, *nodeEditor);
  Line("UseDelay/Input").Show(ToText(node.useNodeAfterTime));
  // Option 0 means the player, so the flag is inverted: true selects 0 and false selects 1.
  // SwitchIsPlayer reads it back the same way.
  Line("DIALOGUE/IsPlayer/Dropdown").Show(!node.isPlayer);
  // Inverted likewise, with option 0 for showing the layer, as SetLayerShow expects.
  Line("LAYER_SWITCHER/Action/Dropdown").Show(!node.layerShow);
  Line("QUEST/QuestProgressModificator/Input").Show(node.questProgressModificator);

  std::vector<std::string> quests{"- NONE -"};
  // The list is collected anew each time, so quests added or renamed in the meantime are offered.
  for (const LevelQuest& quest : Engine::Instance()->questsBD->bd) quests.push_back(quest.questIdent);
  Line("QUEST/QuestIdent/Dropdown").ShowList(std::move(quests), node.questIdent);

  // Inputs without effect on this kind of node are locked: the delay of a spoken node, the
  // opponent's name when the player speaks, and the progress of an action that adds none.
  Lock(nodeEditor->At("UseDelay"), IsSpoken(node));
  Lock(nodeEditor->At("DIALOGUE/OpponentIdent"), node.isPlayer);
  Lock(nodeEditor->At("QUEST/QuestProgressModificator"), !AddsProgress(node));
}

void EditorDialogues::SetNodeUseDelay() {
  // ReadNumber gets the node's own field by reference, so the typed delay goes straight into the
  // selected node.
  ReadNumber(nodeEditor->At<InputField>("UseDelay/Input"), Edited().useNodeAfterTime);
}

void EditorDialogues::SetQuestIdent() {
  Edited().questIdent = Line("QUEST/QuestIdent/Dropdown").ChosenName();
}

void EditorDialogues::SetQuestProgressModificator() {
  // The same test that locks the input, so a stored modificator is not overwritten while the
  // action does not use it.
  if (!AddsProgress(Edited())) return;
  ReadNumber(nodeEditor->At<InputField>("QUEST/QuestProgressModificator/Input"),
             Edited().questProgressModificator);
}

}  // namespace vt
