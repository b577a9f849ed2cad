/*
 * Runs the dialogue window around three nested choices: a dialogue, one of its branches and one
 * node of that branch. Opening a dialogue or switching the branch rebuilds the node rows, and
 * clicking a row loads its node into the node editor. Rows and nodes are matched by position, so
 * both are changed together. The selected node is held as a pointer into the branch's vector, so
 * adding, moving or removing a node is followed by a new selection or lookup.
 */
#include "editor/resources/editor_dialogues.h"

#include "editor/frame/engine.h"
#include "runtime/ui/groups.h"
#include "runtime/ui/image.h"
#include "runtime/ui/input_field.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

// Indexed by branch number, so the order here decides which button shows which branch.
constexpr std::string_view kBranchButtons[Dialogue::kBranchCount] = {"ButtonMain", "ButtonRepeat",
                                                                     "ButtonThird"};
constexpr float kDimmed = 0.3f;

}  // namespace

void EditorDialogues::Describe(Schema<EditorDialogues>& schema) {
  using Self = EditorDialogues;
  schema.Base<SearchableList>().Field<&Self::fab>("dialogueUiFab").Field<&Self::window>("dialogueEditor");
  schema.Field<&Self::dialoguesParent>("dialoguesParent").Field<&Self::nodesContent>("nodesContent");
  schema.Field<&Self::nodeEditor>("nodeEditor").Field<&Self::nodeFab>("nodeFab");
  schema.Field<&Self::activeCategoryColor>("activeCategoryColor");
  schema.Field<&Self::nonActiveCategoryColor>("nonActiveCategoryColor");
  schema.Method<&Self::AddNewDialogue>("AddNewDialogue").Method<&Self::ButtonConfirm>("ButtonConfirm");
  schema.Method<&Self::ButtonDelete>("ButtonDelete").Method<&Self::SetIdent>("SetIdent");
  schema.Method<&Self::SwitchBranch>("SwitchBranch").Method<&Self::AddNewNode>("AddNewNode");
  schema.Method<&Self::ClickOnNode>("ClickOnNode").Method<&Self::RemoveNode>("RemoveNode");
  schema.Method<&Self::MoveNodeUP>("MoveNodeUP").Method<&Self::MoveNodeDOWN>("MoveNodeDOWN");
  DescribeNodeEditor(schema);
}

void EditorDialogues::AddNewDialogue() {
  auto listed = std::make_unique<Object>(NextIdent("empty_dialogue_"));
  // The object's name and the dialogue's ident start out equal, and SetIdent keeps them so.
  listed->Add<Dialogue>().ident = listed->name;
  Append(std::move(listed));
}

void EditorDialogues::ShowDialogueEditor(Dialogue& dialogue) {
  _currDialogue = dialogue;
  // Needs the dialogue to be set already, since switching the branch also redraws the whole window
  // from it.
  SwitchBranch(0);
  ShowWindow();
}

void EditorDialogues::Forget() {
  ClickOnNode({});
  _currDialogue = {};
}

void EditorDialogues::UpdateDialogueEditor() {
  InWindow<InputField>("Input_IDENT").SetTextSilently(_currDialogue->ident);
  UpdateBranchButtons();
  // Deselecting comes before the rows are removed, because it hides the mark inside the row
  // selected so far.
  ClickOnNode({});
  Engine::RemoveAllChildsInParent(*nodesContent);
  for (const DialogueNode& node : Nodes()) UpdateNode(node, AppendRow(*nodeFab, *nodesContent));
}

void EditorDialogues::UpdateBranchButtons() {
  for (int branch = 0; branch < Dialogue::kBranchCount; ++branch) {
    const Object& button = InWindow("Nodes/Toolbar/BranchSelector").At(kBranchButtons[branch]);
    button.Get<Image>()->color = branch == _currBranch ? activeCategoryColor : nonActiveCategoryColor;
    button.At<Text>("Count").text = std::to_string(_currDialogue->Branch(branch).size());
  }
}

void EditorDialogues::SetIdent(std::string ident) {
  Object& listed = _currDialogue->object();
  // The assignments run from right to left: the ident takes the text, then the name copies it.
  listed.name = _currDialogue->ident = std::move(ident);
  FillRow(RowOf(listed));
}

void EditorDialogues::SwitchBranch(int target) {
  _currBranch = target;
  UpdateDialogueEditor();
}

void EditorDialogues::AddNewNode() {
  Nodes().emplace_back();
  UpdateBranchButtons();
  // Adding a node may have moved the vector's contents, and this selection takes a fresh pointer.
  ClickOnNode(AppendRow(*nodeFab, *nodesContent));
  RevealRow(*_currNode);
}

void EditorDialogues::ClickOnNode(Ref<Object> row) {
  // The old row's mark is hidden while _currNode still refers to it.
  if (_currNode) _currNode->Child(0).Hide();
  _currNode = row;
  // Stays null when there is no row, which makes Edited fail rather than return an old node.
  _diagNode = nullptr;
  auto& group = nodeEditor->At<OpacityGroup>(".");
  group.opacity = row ? 1 : kDimmed;
  group.blocksInput = group.interactable = static_cast<bool>(row);
  if (!row) return;
  _diagNode = &RecordOf(*row, Nodes());
  row->Child(0).Show();
  Redraw();
}

DialogueNode& EditorDialogues::Edited() const {
  if (!_diagNode) Fail("no node is selected");
  return *_diagNode;
}

void EditorDialogues::MoveNode(Object& row, int step) {
  const int to = row.siblingIndex() + step;
  if (to < 0 || to >= nodesContent->childCount()) return;
  // The nodes are swapped while the row is still in its old place, as that place finds its node.
  // Moving row 2 up swaps nodes 2 and 1, then puts the row at 1.
  std::swap(RecordOf(row, Nodes()), Nodes()[to]);
  row.SetSiblingIndex(to);
  // The nodes have changed places in the list, and the selected one is wherever its row now stands.
  if (_currNode) _diagNode = &RecordOf(*_currNode, Nodes());
  RevealRow(row);
}

void EditorDialogues::RemoveNode() {
  RemoveWithRecord(*_currNode, Nodes());
  ClickOnNode({});
  UpdateBranchButtons();
}

}  // namespace vt
