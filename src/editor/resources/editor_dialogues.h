#pragma once

#include "editor/resources/object_list.h"
#include "runtime/core/color.h"

namespace vt {

class Dialogue;
struct DialogueNode;

/// Edits the level's dialogues: a branch of one at a time, and one node of that in the node editor.
class EditorDialogues : public ObjectList {
public:
  static void Describe(Schema<EditorDialogues>& schema);

  EditorDialogues() : ObjectList("Dialogues") {}

  void AddNewDialogue();
  void ShowDialogueEditor(Dialogue& dialogue);
  void UpdateDialogueEditor();
  void ButtonConfirm() { HideWindow(); }
  void ButtonDelete();
  void SetIdent(std::string ident);
  void SwitchBranch(int target);

  void AddNewNode();
  void ClickOnNode(Ref<Object> row);
  void MoveNodeUP(Ref<Object> row) { MoveNode(*row, -1); }
  void MoveNodeDOWN(Ref<Object> row) { MoveNode(*row, 1); }
  void RemoveNode();
  static void UpdateNode(const DialogueNode& node, Object& row);
  void PrepareNodeEditor(const DialogueNode& node);

  // The fields of the node editor
  void SwitchNodeType(int option);
  void SetNodeUseDelay();
  void SwitchIsPlayer(int option);
  void SetOpponentIdent(std::string ident);
  void SetRusText(std::string text);
  void SetLocalizationText(std::string text);
  void SetEventMethodName(std::string name);
  void SetEventParameter(std::string parameter);
  void SetLayerName(std::string name);
  void SetLayerShow(int option);
  void SetQuestAction(int option);
  void SetQuestIdent(int option);
  void SetQuestProgressModificator();

  Ref<Object> dialoguesParent;
  Ref<Object> nodesContent;
  Ref<Object> nodeEditor;
  Ref<Object> nodeFab;
  Color activeCategoryColor;
  Color nonActiveCategoryColor;

private:
  Object& Holder() const override { return *dialoguesParent; }
  void FillRow(Object& row) override;
  void Edit(Object& listed) override;
  void Forget() override;

  std::vector<DialogueNode>& Nodes() const;
  void UpdateBranchButtons();
  void MoveNode(Object& row, int step);
  /// No row dims the node editor.
  void SelectNode(Ref<Object> row);
  /// Changes a field of the selected node, and shows the node again.
  template <class T>
  void Store(T DialogueNode::*field, T value);

  Ref<Dialogue> _currDialogue;
  int _currBranch = 0;
  Ref<Object> _currNode;  ///< The selected row.
};

}  // namespace vt
