#pragma once

#include <string>

#include "game/world/npc/dialogue_node.h"
#include "runtime/render/sprite.h"

namespace vt {

class Dialogue;
class Image;
class Text;

/// The dialogue display. It walks a branch, showing the lines and carrying out what lies between them.
class DialogueParser : public Component {
public:
  static void Describe(Schema<DialogueParser>& schema);

  /// Replaces any dialogue under way. An unknown ident or branch is logged and starts nothing.
  void StartDialogue(std::string_view ident, int branch);
  void NextNode();

  /// False from the end of a dialogue on, though the display takes a moment to leave.
  bool talking() const { return static_cast<bool>(_currDialogue); }

  Ref<Text> dialogueText;
  Ref<Text> nameText;
  Ref<Image> avatarImage;     ///< The still picture.
  Ref<Image> avatarAnimated;  ///< Shows what the camera in the speaker's dialogue object sees.
  Sprite questAvaSprite;

private:
  void OnFrame() override;

  /// Carries out nodes from the current one on, until one has something to show or the branch ends.
  void ParseDialogueNode();
  void EndDialogue();

  void Perform(const DialogueNode& node);
  /// False for a node that has nothing to say.
  bool Show(const DialogueNode& node);
  void ShowOpponentLine(const DialogueNode& node);
  void ShowText(const std::string& name, const std::string& text);
  /// The live `avatar` if there is one, else the `picture`.
  void ShowPortrait(Ref<Object> avatar, Sprite picture);
  void SetAvatarObject(Ref<Object> avatar);

  Ref<Dialogue> _currDialogue;
  /// The branch being walked. It belongs to `_currDialogue`, and is followed only while that is there.
  const std::vector<DialogueNode>* _currDialogueNodes = nullptr;
  int _currBranch = 0;
  size_t _currNode = 0;
  int _startCount = 0;  ///< Tells when a node's action has started another dialogue.
  Ref<Object> _currAvatarObject;
};

}  // namespace vt
