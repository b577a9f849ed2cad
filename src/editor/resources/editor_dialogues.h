#pragma once

#include "editor/inspector/form.h"
#include "editor/resources/object_list.h"
#include "game/world/npc/dialogue.h"

namespace vt {

/// Edits the level's dialogues: a branch of one at a time, and one node of that in the node editor.
class EditorDialogues : public Form<DialogueNode, ObjectList> {
public:
  static void Describe(Schema<EditorDialogues>& schema);

  EditorDialogues() : Form("Dialogues") {}

  void AddNewDialogue();
  void ShowDialogueEditor(Dialogue& dialogue);
  void UpdateDialogueEditor();
  void ButtonConfirm() { HideWindow(); }
  void ButtonDelete() { Delete(_currDialogue->object()); }
  void SetIdent(std::string ident);
  void SwitchBranch(int target);

  void AddNewNode();
  /// No row dims the node editor.
  void ClickOnNode(Ref<Object> row);
  void MoveNodeUP(Ref<Object> row) { MoveNode(*row, -1); }
  void MoveNodeDOWN(Ref<Object> row) { MoveNode(*row, 1); }
  void RemoveNode();
  static void UpdateNode(const DialogueNode& node, Object& row);
  void PrepareNodeEditor(const DialogueNode& node);

  // The controls of the node editor that are more than a field
  void SetNodeUseDelay();
  void SwitchIsPlayer(int option) { Edited().isPlayer = option == 0; }
  void SetLayerShow(int option) { Edited().layerShow = option == 0; }
  void SetQuestIdent();
  void SetQuestProgressModificator();

  Ref<Object> dialoguesParent;
  Ref<Object> nodesContent;
  Ref<Object> nodeEditor;
  Ref<Object> nodeFab;
  Color activeCategoryColor;
  Color nonActiveCategoryColor;

private:
  static void DescribeNodeEditor(Schema<EditorDialogues>& schema);

  Object& Holder() const override { return *dialoguesParent; }
  void FillRow(Object& row) override { Label(row, ObjectOf(row)->name); }
  void Edit(Object& listed) override { ShowDialogueEditor(listed.At<Dialogue>(".")); }
  void Forget() override;

  DialogueNode& Edited() const override;
  PanelRow Line(std::string_view path) const override { return PanelRow(nodeEditor->At(path)); }
  void Fill() override;

  std::vector<DialogueNode>& Nodes() const { return _currDialogue->Branch(_currBranch); }
  void UpdateBranchButtons();
  void MoveNode(Object& row, int step);

  Ref<Dialogue> _currDialogue;
  int _currBranch = 0;
  Ref<Object> _currNode;  ///< The selected row.
  /// Its node, in the branch of `_currDialogue`. It is taken again whenever the branch's list changes.
  DialogueNode* _diagNode = nullptr;
};

}  // namespace vt
