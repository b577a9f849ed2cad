/*
 * Clicks the items of a small content selector and collects the indexes it reports through
 * OnSelectElement.
 */
#include "game/kit/widgets/content_selector.h"
#include "support/game_test.h"

namespace vt {
namespace {

using Widgets = GameTest;

TEST_F(Widgets, ASelectorReportsOnlyTheUsersChangesOfChoice) {
  Object& root = Spawn(R"(<Object><ContentSelector content="."/>
    <Object><ContentSelectorItem/><Object name="_active"/></Object>
    <Object><ContentSelectorItem/><Object name="_active" active="false"/></Object></Object>)");
  ContentSelector& selector = *root.Get<ContentSelector>();
  std::vector<int> reported;
  selector.OnSelectElement.Add([&](int index) { reported.push_back(index); });
  const auto click = [&](int index) {
    PointerEvent event;
    root.Child(index).Get<ContentSelectorItem>()->OnPointerClick(event);
  };

  // Item 0 is active from the start, so clicking it reports nothing, and clicking item 1 reports
  // 1. The change back to 0 comes from code and the last click meets a selector that is not
  // interactable, so neither adds to the list.
  click(0);
  click(1);
  EXPECT_FALSE(root.Child(0).At("_active").active());
  EXPECT_TRUE(root.Child(1).At("_active").active());
  selector.SetActiveElement(0);
  selector.interactable = false;
  click(1);
  EXPECT_THAT(reported, testing::ElementsAre(1));
}

}  // namespace
}  // namespace vt
