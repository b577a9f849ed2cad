/*
 * Works the variable, quest and document editors through clicks and typing, then compares what the
 * fields show with the records in the stores. The fixture empties the three stores and opens the
 * panel for each test, so the first row and record 0 belong together. Tests keep references into
 * the stores and read them after later clicks, which shows that an edit reached the record itself.
 * Two tests put records straight into a store and must call UpdateLists before rows for them can
 * be looked up.
 */
#include "resources_test.h"
#include "runtime/ui/rect.h"

namespace vt {
namespace {

using testing::ElementsAre;
using StoryEditorsTest = ResourcesTest;

// The second variable added is var_1. With var_0 removed one record is left, so the next one gets
// the number 1 again and two rows share a name.
TEST_F(StoryEditorsTest, AVariableRowEditsItsOwnRecordAmongNamesakes) {
  const std::vector<GlobalVar>& vars = engine().globalVarsBD->vars;
  Add("Variables", 2);
  Click(Rows("Variables").At("var_0/ButtonRemove"));
  Add("Variables");
  ASSERT_THAT(ChildNames(Rows("Variables")), ElementsAre("var_1", "var_1"));

  // A path with the name could not tell the two rows apart, so the second one is taken by its
  // index.
  const Object& row = Rows("Variables").Child(1);
  Enter(row.At("ValueInput"), "12");
  // Text that is no number is refused: the record still holds 12 below.
  Enter(row.At("ValueInput"), "abc");
  EXPECT_EQ(vars[0].intValue, 0);
  EXPECT_EQ(vars[1].intValue, 12);

  // Each type has a value field of its own, so the row now shows the float's 0 and not the 12
  // entered as an integer.
  Choose(row.At("TypeDropdown"), "Float");
  EXPECT_EQ(Typed(row.At("ValueInput")), "0");
  // A decimal comma is read as a point, but only for numbers: the string "a,b" further down keeps
  // its comma.
  Enter(row.At("ValueInput"), "2,5");
  EXPECT_EQ(Typed(row.At("ValueInput")), "2.5");
  EXPECT_EQ(vars[1].floatValue, 2.5f);

  Choose(row.At("TypeDropdown"), "String");
  Enter(row.At("ValueInput"), "a,b");
  Enter(row.At("NameInput"), "door");
  // The second variable is called "door" by now, so this removes the first one and the edited
  // record moves to index 0.
  Click(Rows("Variables").At("var_1/ButtonRemove"));
  ASSERT_EQ(vars.size(), 1u);
  EXPECT_EQ(vars[0].ident, "door");
  EXPECT_EQ(vars[0].stringValue, "a,b");
}

// Only the second quest is edited, so every check at the end can tell which of the two was
// deleted.
TEST_F(StoryEditorsTest, AQuestIsEditedMovedAndDeletedApartFromItsNamesake) {
  const std::vector<LevelQuest>& quests = engine().questsBD->bd;
  Add("Quests", 2);
  Click(Rows("Quests").Child(1));
  EXPECT_FALSE(engine().hotkeysWork);
  // From here on both quests have the same identifier, and the editor has to know its record by
  // something else.
  Enter(Ui("QuestEditor//Input_IDENT"), "quest_0");
  Click(Ui("TYPE_SELECTOR/SideQuest"));
  Enter(Ui("TARGET_PROGRESS/Input"), "3");
  // Not a number, so the target stays at 3.
  Enter(Ui("TARGET_PROGRESS/Input"), "many");
  Enter(Ui("EVENT_AFTER_COMPLETE/Input"), "Won");
  Write(Ui("QUEST_TEXT/Input"), "Найти");
  // The text field turns to the chosen language: the Russian text leaves it and the German one is
  // still empty.
  Choose(Ui("QuestEditor//DROPDOWN_LANGUAGE"), "German");
  EXPECT_EQ(Typed(Ui("QUEST_TEXT/Input")), "");
  // Type leaves the field in the middle of editing, so the confirm button has to store the text.
  Type(Ui("QUEST_TEXT_TO_COMPLETE/Input"), "Zurück");
  Click(Ui("QuestEditor//ButtonConfirm"));
  EXPECT_TRUE(engine().hotkeysWork);

  // The first click takes the edited quest from index 1 to 0. The second asks to move the top row
  // up, which must change nothing.
  Click(Rows("Quests").Child(1).At("ButtonUp"));
  Click(Rows("Quests").Child(0).At("ButtonUp"));
  EXPECT_EQ(Label(Rows("Quests").Child(0).At("_type")), "Side Quest");
  // Row 1 is now the untouched quest, and deleting it must leave the edited one.
  Click(Rows("Quests").Child(1));
  Click(Ui("QuestEditor//ButtonDelete"));

  ASSERT_EQ(quests.size(), 1u);
  EXPECT_EQ(Label(Ui("Quests/Header/Text")), "Quests [1]");
  EXPECT_EQ(quests[0].questIdent, "quest_0");
  EXPECT_EQ(quests[0].questType, LevelQuest::QuestType::SideQuest);
  EXPECT_EQ(quests[0].targetProgress, 3);
  EXPECT_EQ(quests[0].eventAfterComplete, "Won");
  EXPECT_EQ(quests[0].questText.rusText, "Найти");
  EXPECT_EQ(quests[0].questTextToComplete.gerText, "Zurück") << "closing the window ends the editing";
}

TEST_F(StoryEditorsTest, AQuestRowNamesOnlyTheTypesThatTheSelectorOffers) {
  using enum LevelQuest::QuestType;
  // The cast makes the value 2, which the row must show as an empty label.
  for (const LevelQuest::QuestType type : {MainQuest, SideQuest, static_cast<LevelQuest::QuestType>(2)})
    engine().questsBD->bd.push_back(
        {.questIdent = fmt::format("q{}", static_cast<int>(type)), .questType = type});
  engine().resourcesPanel->UpdateLists();
  EXPECT_EQ(Label(Rows("Quests").At("q0/_type")), "Main Quest");
  EXPECT_EQ(Label(Rows("Quests").At("q1/_type")), "Side Quest");
  EXPECT_EQ(Label(Rows("Quests").At("q2/_type")), "");
}

TEST_F(StoryEditorsTest, ADocumentKeepsOneToSixPagesInEachLanguage) {
  Add("Documents");
  Click(Rows("Documents").At("empty_document_0"));
  const Document& document = engine().documentsBD->bd[0].document;
  Enter(Ui("RU_HEAD/Input"), "Отчёт");
  Enter(Ui("LOCALIZ_HEAD/Input"), "Report");
  Write(Ui("RU_TEXT/Input"), "Первая");
  // A new document has one page, so five clicks reach the limit of six and the last two add
  // nothing.
  for (int i = 0; i < 7; ++i) Click(Ui("ButtonAddPage"));
  EXPECT_EQ(document.pages.size(), 6u);

  Click(Ui("Pagination/Page6"));
  EXPECT_EQ(Typed(Ui("RU_TEXT/Input")), "");
  Choose(Ui("DocumentEditor//DROPDOWN_LANGUAGE"), "French");
  // Still being edited when the page is turned, so the text must go to page 6, which is being
  // left, and not to page 1.
  Type(Ui("LOCALIZ_TEXT/Input"), "Fin");
  Click(Ui("Pagination/Page1"));
  EXPECT_EQ(Typed(Ui("RU_TEXT/Input")), "Первая");
  // Each click removes the page on show and the next one takes its place. Five clicks use up pages
  // 1 to 5, the other two are refused, and the old page 6 with "Fin" remains.
  for (int i = 0; i < 7; ++i) Click(Ui("ButtonRemovePage"));

  ASSERT_EQ(document.pages.size(), 1u);
  EXPECT_FALSE(Ui("Pagination/Page2").active());
  EXPECT_EQ(document.pages[0].freText, "Fin");
  EXPECT_EQ(document.head.rusText, "Отчёт");
  EXPECT_EQ(document.head.engText, "Report");
}

TEST_F(StoryEditorsTest, TheSearchIgnoresCaseAndEndsWithThePanel) {
  for (const char* ident : {"door_a", "gate", "BigDoor"})
    engine().documentsBD->bd.push_back({.ident = ident});
  engine().resourcesPanel->UpdateLists();
  // One mark for each row in list order, so "+-+" means that the middle row is hidden.
  const auto shown = [] {
    std::string marks;
    for (const Object& row : Rows("Documents").children()) marks += row.active() ? '+' : '-';
    return marks;
  };

  Enter(Ui("Documents/Search"), "Door");
  EXPECT_EQ(shown(), "+-+");
  // The first press closes the panel and the second opens it again, with the search emptied and
  // all rows back.
  Press(Key::F2);
  Press(Key::F2);
  EXPECT_EQ(shown(), "+++");
  EXPECT_EQ(Typed(Ui("Documents/Search")), "");

  // The first click enlarges the list to 650, the second brings it back to 300.
  for (const float height : {650.0f, 300.0f}) {
    Click(Ui("Documents/Header/ButtonMaxiMini"));
    EXPECT_EQ(Ui("Documents").Get<Rect>()->ActualSize(), Vec2(400, height));
  }
}

}  // namespace
}  // namespace vt
