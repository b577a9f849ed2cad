/*
 * Checks the tutorial pages that interrupt the game: those for newly found things, the Z lesson
 * and the closing page. A page holds the pause until its button is pressed, and a find also locks
 * the hero's movement. The cases open pages through real pickups or direct calls, press on with
 * Next, and then look at the pause, the HUD badge and the reported events.
 */
#include "game/interface/tutorial/tutorial_ui.h"

#include "game/interface/window_test.h"
#include "game/world/items/equip_item.h"
#include "game/world/items/game_item.h"
#include "game/world/player/player_movement_controller.h"

namespace vt {
namespace {

using testing::ElementsAre;

class TutorialPages : public WindowTest {
protected:
  TutorialPages() : WindowTest("TutorialUI") {}

  static TutorialUI& Pages() { return *TutorialUI::Instance(); }
  static bool HeroIsLocked() { return PlayerMovementController::Instance()->lockMovement; }

  void Next(const Object& page) {
    // Lets a page stand for 0.3 seconds before tapping, so it is not pressed in the very moment it
    // appears.
    Pass(0.3f);
    Tap(page.At("//ButtonNext"));
  }
};

TEST_F(TutorialPages, AFindPausesUntilItIsReadAndOnlyEquipmentLightsTheBadge) {
  struct Find {
    std::string item;
    Ref<Object> informer;
    std::string label, words;
    bool badge;
  };
  // The ring comes last because a badge it lights could stay on and spoil the rows that expect
  // none. The words are fragments to be found in the label, not the whole text.
  const Find finds[] = {
      {"Items/TeslaCoilPlan", Pages().newBuildingInformer, "Content/TeslaCoil/Name", "esla", false},
      {"Items/Burner", Pages().newInteractItemInformer, "Name", "PLASMA CUTTER", false},
      {"Items/CriticalRing", Pages().newEquipItemInformer, "Descr", "%", true},
  };
  for (const Find& find : finds) {
    SCOPED_TRACE(find.item);
    Content::Get().Template(find.item).Get<GameItem>()->DropAtHero();
    // Gives the item dropped at the hero time to be picked up and its page time to open.
    Pass(0.2f);
    const Text& label = find.informer->At("Window").At<Text>(find.label);
    EXPECT_TRUE(label.running() && Time::Paused() && HeroIsLocked());
    EXPECT_THAT(label.text, testing::HasSubstr(find.words));

    Next(*find.informer);
    EXPECT_FALSE(find.informer->active() || Time::Paused() || HeroIsLocked());
    EXPECT_EQ(Hud().At("Main/ButtonUpgrades/ItemInformer").active(), find.badge);
  }
}

TEST_F(TutorialPages, TheZLessonTakesTwoPresses) {
  const Object& page = *Pages().tutorialZPanel;
  Pages().ShowZTutorial();
  // The first press swaps the first text and the currency for the second text and keeps the pause;
  // the second press ends it.
  Next(page);
  EXPECT_TRUE(Time::Paused() && page.At("Text2").active());
  EXPECT_FALSE(page.At("Text1").active() || page.At("Currency").active());
  Next(page);
  EXPECT_FALSE(Time::Paused());
  // The game runs again before the page has gone, so its disappearance is checked a little later.
  Pass(0.3f);
  EXPECT_FALSE(page.active());
}

TEST_F(TutorialPages, TheEndIsReportedOnceAndEveryRatingIs) {
  StartServices();
  // Events from before this point are skipped, so the comparison covers only what the pages
  // report.
  const size_t before = Reported().size();
  for (int visit = 0; visit < 2; ++visit) {
    Pages().ShowToBeContinued();
    Next(*Pages().toBeContinuedPanel);
    EXPECT_FALSE(Pages().toBeContinuedPanel->active());
  }
  Pages().ToBeContinuedClickRateTheGame();
  const std::vector<std::string> events = Reported();
  // Exactly two events may follow: one for the end, although the page was shown twice, and one for
  // the rating.
  EXPECT_THAT(std::vector(events.begin() + before, events.end()),
              ElementsAre(testing::StartsWith("show_to_be_continued"),
                          R"(rate_us{"show_reason":"to_be_continued","rate_result":"to_store"})"));
}

}  // namespace
}  // namespace vt
