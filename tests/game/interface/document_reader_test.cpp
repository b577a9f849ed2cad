/*
 * Opens documents through an object on the floor, as a player would, and turns their pages with
 * the arrows and with direct calls. Read fills the store and opens the reader, and Shown puts the
 * page text and the usable arrows into one string to compare, so "<2>" is a middle page and "1>"
 * the first of several.
 */
#include "game/interface/windows/document_reader.h"

#include "game/interface/windows/document_pager.h"
#include "game/world/cameras/game_camera.h"
#include "game/world/interact/document_object.h"
#include "hud_test.h"
#include "runtime/render/camera.h"
#include "runtime/ui/button.h"

namespace vt {
namespace {

class Reader : public HudTest {
protected:
  /// Opens a document whose pages say "1", "2" and so on.
  void Read(int pages) {
    // The whole store is replaced, so "log" is its one document and the object on the floor finds
    // it by that identifier.
    Document document;
    for (int page = 1; page <= pages; ++page) document.pages.emplace_back().SetTextViaIndex(0, ToText(page));
    DocumentsBD::Instance()->bd = {{"log", document}};
    source.OnInteract();
    Pass(1);
  }
  /// The page between the arrows that can be clicked.
  std::string Shown() const {
    // An arrow counts only if it is both running and interactable.
    const auto usable = [](const Button& button) { return button.running() && button.interactable; };
    return (usable(*pager.previousButton) ? "<" : "") + reader.documentText->text +
           (usable(*pager.nextButton) ? ">" : "");
  }

  // Members are initialised in the order they are declared: the floor has to start before the
  // display is asked for its reader, and the reader must be bound before its pager.
  DocumentObject& source = StartFloor(R"(<Edit path="INTERACT">
    <Object name="Log" use="Other/Document" pos="4 0 0" DocumentObject.documentIdent="log"/>
  </Edit>)")
                               .At<DocumentObject>("INTERACT/Log");
  DocumentReader& reader = *Hud().documentReader;
  DocumentPager& pager = *reader.pager;
};

TEST_F(Reader, TurnsPagesBetweenTheEndsAndReopensAtTheFirst) {
  Read(3);
  // Called directly, since there is no usable arrow to tap on the first page. It must stay on page
  // 1, as NextPage below must stay on page 3.
  reader.PreviousPage();
  EXPECT_EQ(Shown(), "1>");
  Tap(pager.nextButton->object());
  EXPECT_EQ(Shown(), "<2>");
  Tap(pager.nextButton->object());
  reader.NextPage();
  EXPECT_EQ(Shown(), "<3");
  Tap(pager.previousButton->object());
  EXPECT_EQ(Shown(), "<2>");

  // Closed on page 2, so a reader that kept its place would show "<2>" next.
  reader.HideReader();
  Read(3);
  EXPECT_EQ(Shown(), "1>");
}

TEST_F(Reader, ASinglePageOrNoneHasOnlyTheCloseButton) {
  // A document with no pages must open too, with an empty text.
  for (const auto& [pages, text] : {std::pair(1, "1"), std::pair(0, "")}) {
    Read(pages);
    EXPECT_EQ(Shown(), text);
    EXPECT_FALSE(pager.nextButton->running() || pager.previousButton->running());

    const Object& close = reader.At("Panel/ButtonClose");
    EXPECT_NEAR(CenterOf(close).x, 960, 1);
    Tap(close);
    EXPECT_FALSE(reader.object().active());
    // Closing hands the view back to the game camera, which the next round of the loop relies on
    // as well.
    EXPECT_EQ(Camera::Main(), &GameCamera::Instance()->camera());
  }
}

}  // namespace
}  // namespace vt
