/*
 * Walks one branch of a floor's dialogue: each node's action is carried out first, then its line
 * is shown if it has one, and the walk rests there until NextNode. Nodes with nothing to show are
 * passed over within the same call. StartDialogue locks the hero and hides the game's interface,
 * and EndDialogue undoes both. An action can itself start a dialogue, so the walk uses _startCount
 * to notice that its branch has been replaced.
 */
#include "game/interface/windows/dialogue_parser.h"

#include "game/interface/hud/game_ui.h"
#include "game/kit/localisation/qolt_localizator.h"
#include "game/world/cameras/game_camera.h"
#include "game/world/floor/level_engine.h"
#include "game/world/npc/dialogue.h"
#include "game/world/npc/npc.h"
#include "game/world/player/player.h"
#include "game/world/player/player_movement_controller.h"
#include "runtime/animation/clip_player.h"
#include "runtime/input/input.h"
#include "runtime/render/camera.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/image.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

using NodeAction = DialogueNode::NodeAction;

constexpr int kHeroNameText = 27;

/// Of two with one ident, the later.
Ref<Dialogue> FindDialogue(std::string_view ident) {
  Ref<Dialogue> found;
  for (const Object& child : LevelEngine::Instance()->dialoguesParent->children()) {
    const Ref<Dialogue> dialogue = child.Get<Dialogue>();
    if (dialogue && dialogue->ident == ident) found = dialogue;
  }
  return found;
}

void WatchHero() { GameCamera::Instance()->SetTarget(Player::Instance()->object()); }

}  // namespace

void DialogueParser::Describe(Schema<DialogueParser>& schema) {
  using Self = DialogueParser;
  schema.Field<&Self::dialogueText>("dialogueText").Field<&Self::nameText>("nameText");
  schema.Field<&Self::avatarImage>("avatarImage").Field<&Self::avatarAnimated>("avatarAnimated");
  schema.Field<&Self::questAvaSprite>("questAvaSprite").Field<&Self::_currDialogue>("_currDialogue");
  schema.Method<&Self::StartDialogue>("StartDialogue").Method<&Self::NextNode>("NextNode");
}

void DialogueParser::StartDialogue(std::string_view ident, int branch) {
  const Ref<Dialogue> dialogue = FindDialogue(ident);
  // Checked before any state changes, so a failed start leaves a running dialogue as it was.
  if (!dialogue || branch < 0 || branch >= Dialogue::kBranchCount)
    return Log::Error("The floor has no dialogue \"{}\" with a branch {}", ident, branch);

  _currDialogue = dialogue;
  _currBranch = branch;
  _currDialogueNodes = &dialogue->Branch(branch);
  _currNode = 0;
  ++_startCount;

  if (const auto hero = PlayerMovementController::Instance()) hero->LockMovement();
  GameUI::Instance()->HideUI(false);
  ParseDialogueNode();
  // A branch without a single line has already ended inside ParseDialogueNode, which also released
  // the hero, so the display must not open.
  if (!talking()) return;

  object().Show();
  Get<ClipPlayer>()->Play("ShowDialogueParser");  // This also cuts short the last dialogue's leaving.
}

void DialogueParser::NextNode() {
  if (!talking()) return;
  // The current node has already been performed; without this step its action would run a second
  // time.
  ++_currNode;
  ParseDialogueNode();
}

void DialogueParser::OnFrame() {
  for (const Key key : {Key::Space, Key::Pad0, Key::Pad1}) {
    if (Input::Pressed(key)) NextNode();
  }
}

void DialogueParser::ParseDialogueNode() {
  const int start = _startCount;
  const std::vector<DialogueNode>& nodes = *_currDialogueNodes;
  for (; _currNode < nodes.size(); ++_currNode) {
    const DialogueNode& node = nodes[_currNode];
    Perform(node);
    // After a nested start, _currNode and the branch pointer belong to the new dialogue, whose own
    // walk has already run. Going on here would show this node's line over it or advance its
    // index. If start is 3 and the action starts a dialogue, the count becomes 4 and this walk
    // leaves without ending anything.
    const bool replaced = _startCount != start;
    if (replaced || Show(node)) return;
  }
  // Reached once the index equals the branch's size, and at once for an empty branch.
  EndDialogue();
}

void DialogueParser::EndDialogue() {
  _currDialogue = {};
  SetAvatarObject({});
  // A dialogue that showed no line can end with the display inactive, and then there is nothing to
  // animate away.
  if (object().active()) Get<ClipPlayer>()->Queue("HideDialogueParser");

  if (const auto hero = PlayerMovementController::Instance()) hero->UnLockMovement();
  WatchHero();
  GameUI::Instance()->ShowUI(false);
}

void DialogueParser::Perform(const DialogueNode& node) {
  switch (node.nodeAction) {
    case NodeAction::Dialogue: break;
    case NodeAction::LayerSwitcher: node.CallLayerSwitch(); break;
    case NodeAction::Quest: node.CallNodeQuest(); break;
    case NodeAction::TriggerEvent:
      // With a delay of 0 the event fires inside the walk; with any other value the dialogue takes
      // charge of the node.
      if (node.useNodeAfterTime != 0)
        _currDialogue->UseNodeWithDelay(node);
      else
        node.CallNodeEvent();
      break;
  }
}

// An opponent's line is recognised first, whatever the node's action. A quest node counts as a
// line only when ruText is filled; otherwise it is performed silently and the walk moves on.
bool DialogueParser::Show(const DialogueNode& node) {
  if (node.IsOpponentLine()) {
    ShowOpponentLine(node);
  } else if (node.nodeAction == NodeAction::Dialogue) {
    WatchHero();
    ShowPortrait(Player::Instance()->dialogueObject, {});
    ShowText(Localise(kHeroNameText), node.GetNodeText());
  } else if (node.nodeAction == NodeAction::Quest && !node.ruText.empty()) {
    WatchHero();
    ShowPortrait({}, questAvaSprite);
    ShowText({}, node.GetNodeText());
  } else {
    return false;
  }
  return true;
}

void DialogueParser::ShowOpponentLine(const DialogueNode& node) {
  // An object without an Npc is treated like no object at all: the text appears with no name or
  // portrait, and the camera keeps its target.
  const Ref<Npc> speaker = node.opponentGo ? node.opponentGo->Get<Npc>() : Ref<Npc>{};
  if (!speaker) {
    ShowPortrait({}, {});
    return ShowText({}, node.GetNodeText());
  }
  GameCamera::Instance()->SetTarget(node.opponentGo);
  ShowPortrait(speaker->dialogueObject, speaker->dialogueAvatar);
  ShowText(Localise(speaker->npcName), node.GetNodeText());
}

void DialogueParser::ShowText(const std::string& name, const std::string& text) {
  nameText->text = name;
  dialogueText->text = text;
  dialogueText->Get<ClipPlayer>()->Play();
}

void DialogueParser::ShowPortrait(Ref<Object> avatar, Sprite picture) {
  // Must come before the activeInScene test, since the avatar has to be shown itself before that
  // can tell whether something above it is hidden.
  SetAvatarObject(avatar);
  // A speaker on a hidden layer cannot be filmed, so the still picture stands in.
  const bool live = avatar && avatar->activeInScene();
  if (live) avatarAnimated->camera = avatar->GetInChildren<Camera>();
  avatarAnimated->object().SetActive(live);
  avatarImage->sprite = picture;
  avatarImage->object().SetActive(!live && picture);
}

void DialogueParser::SetAvatarObject(Ref<Object> avatar) {
  // Consecutive lines of one speaker keep the avatar on, with no hiding and showing in between.
  if (avatar == _currAvatarObject) return;
  if (_currAvatarObject) _currAvatarObject->Hide();
  _currAvatarObject = avatar;
  if (avatar) avatar->Show();
}

}  // namespace vt
