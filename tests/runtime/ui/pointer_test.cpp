/*
 * Feeds mouse, finger and key input into the interface and checks which component hears of it.
 * Watch turns the events of buttons into a string such as "a.down a.up ", which TakeEvents returns
 * and empties, so each check sees what is new. A press ties the pointer to the control it hit, and
 * the tests follow that tie through hiding, destroying, dragging and several fingers. Pixels have
 * y upwards, on a screen of 1000 by 1000.
 */
#include "runtime/ui/button.h"
#include "runtime/ui/groups.h"
#include "runtime/ui/scroll_view.h"
#include "runtime/ui/slider.h"
#include "runtime/ui/toggle.h"
#include "runtime/ui/ui_test.h"

namespace vt {
namespace {

// The centres of the two buttons below, each 500 wide and together as wide as the screen.
constexpr Vec2 kLeft{250, 500};
constexpr Vec2 kRight{750, 500};
constexpr std::string_view kTwoButtons = R"(
    <Object name="a"><Rect anchor="Left" size="500 200"/><Button/><Object name="icon"><Image/></Object></Object>
    <Object name="b"><Rect anchor="Right" size="500 200"/><Button/></Object>)";

/// Counts the pointers that are over it.
class HoverProbe : public Component, public PointerHandler {
public:
  void OnPointerEnter(PointerEvent&) override { ++inside; }
  void OnPointerExit(PointerEvent&) override { --inside; }
  int inside = 0;
};

class FocusProbe : public Control {
public:
  bool TakesFocus() const override { return true; }
  void OnBlur() override { ++blurs; }
  int blurs = 0;
};

class PointerTest : public UiTest {
protected:
  /// Notes what every button under an object raises.
  Object& Watch(Object& root) {
    for (const Ref<Button>& button : root.AllInChildren<Button>()) {
      const std::string name = button->object().name;
      // The name is copied into the handler because the local ends with its pass of the loop.
      button->onDown.Add([=, this] { _events += name + ".down "; });
      button->onUp.Add([=, this] { _events += name + ".up "; });
      button->onClick.Add([=, this] { _events += name + ".click "; });
    }
    return root;
  }
  std::string TakeEvents() { return std::exchange(_events, {}); }

  void Touch(PointerInput::Kind kind, int finger, Vec2 pixel) {
    Input::Get().Touch({kind, finger, pixel});
    Step();
  }

  /// Twenty buttons of 100 in a view of 400, from y = 700 down to 300.
  Object& SpawnList() {
    std::string rows;
    for (int i = 0; i < 20; ++i)
      rows += fmt::format(R"(<Object name="{}"><Rect size="0 100"/><Button/></Object>)", i);
    // The view spans 300 to 700 both ways. The 20 rows of 100 are 2000 high, so the list can
    // scroll by 1600.
    return Watch(SpawnCanvas(fmt::format(
                     R"(<Object><Rect size="400"/><ScrollView content="view/rows" wheelStep="100"/>
        <Object name="view"><Mask/><Object name="rows"><Rect anchor="TopEdge"/><Column/>{}</Object></Object>
        <Object><Rect anchor="RightEdge" size="20 0"/><Scrollbar/></Object></Object>)",
                     rows)))
        .Child(0);
  }

private:
  std::string _events;
};

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnTheSameButton) {
  Watch(SpawnCanvas(kTwoButtons));
  PressAt(kLeft);
  ReleaseAt(kLeft + Vec2(100, 0));
  EXPECT_EQ(TakeEvents(), "a.down a.up a.click ");
  PressAt(kLeft);
  // The release goes to the button that was pressed, and neither button counts it as a click.
  ReleaseAt(kRight);
  EXPECT_EQ(TakeEvents(), "a.down a.up ");
}

TEST_F(PointerTest, AReleaseReachesAButtonHiddenOrDisabledSinceThePress) {
  Object& canvas = Watch(SpawnCanvas(kTwoButtons));
  PressAt(kLeft);
  canvas.At("a").Hide();
  ReleaseAt(kLeft);
  PressAt(kRight);
  canvas.At<Button>("b").interactable = false;
  ReleaseAt(kRight);
  // The disabled button ignores a fresh press, so this click adds nothing.
  ClickAt(kRight);
  EXPECT_EQ(TakeEvents(), "a.down a.up b.down b.up ");
}

TEST_F(PointerTest, AButtonMayBeDestroyedWhilePressed) {
  Object& canvas = Watch(SpawnCanvas(kTwoButtons));
  PressAt(kLeft);
  canvas.At("a").Destroy();
  Step();
  // The pressed button is gone and b was not pressed, so this release raises nothing.
  ReleaseAt(kRight);
  ClickAt(kRight);
  EXPECT_EQ(TakeEvents(), "a.down b.down b.up b.click ");
}

TEST_F(PointerTest, FingersWorkAtOnce) {
  using enum PointerInput::Kind;
  Watch(SpawnCanvas(kTwoButtons));
  Touch(Down, 0, kLeft);
  Touch(Down, 1, kRight);
  Touch(Up, 1, kRight);
  EXPECT_EQ(TakeEvents(), "a.down b.down b.up b.click ");
  EXPECT_TRUE(Interface::PointerIsOver());

  // Finger 0 already holds the button, so a second finger raises no further down.
  Touch(Down, 1, kLeft);
  Touch(Up, 0, {0, 0});
  EXPECT_EQ(TakeEvents(), "") << "the second finger still holds the button";
  // The last finger lets go away from the button, which gives an up without a click.
  Touch(Up, 1, {0, 0});
  EXPECT_EQ(TakeEvents(), "a.up ");
  EXPECT_FALSE(Interface::PointerIsOver());
}

TEST_F(PointerTest, OrderGroupsAndMasksDecideWhatIsHit) {
  Object& veil =
      SpawnCanvas(R"(<Object><Image/><OpacityGroup opacity="0"/></Object>)", R"(order="1")").Child(0);
  Object& canvas = Watch(SpawnCanvas(fmt::format("<OpacityGroup/>{}", kTwoButtons)));
  // An opacity of 0 hides the veil but does not let input through.
  EXPECT_EQ(Interface::ObjectAt(kLeft), &veil);
  EXPECT_FALSE(Interface::ReachablePoint(canvas.At("a")));

  veil.Get<OpacityGroup>()->blocksInput = false;
  EXPECT_EQ(Interface::ReachablePoint(canvas.At("a")), kLeft);
  // The group switches off the buttons under it, so the click raises nothing.
  canvas.Get<OpacityGroup>()->interactable = false;
  ClickAt(kLeft);
  EXPECT_EQ(TakeEvents(), "");

  Object& masked = SpawnCanvas(R"(<Object><Rect anchor="TopEdge" size="0 10"/><Mask/>
      <Object name="cut"><Rect anchor="TopLeft" size="100"/><Image/></Object>
      <Object name="popup"><Rect anchor="TopRight" size="100"/><Canvas/><Image/></Object></Object>)")
                       .Child(0);
  // The mask leaves a strip from y = 990 to 1000, so the child is hit at 995 and not at 950. The
  // popup has its own canvas and escapes the mask.
  EXPECT_EQ(Interface::ObjectAt({50, 995}), &masked.At("cut"));
  EXPECT_EQ(Interface::ObjectAt({50, 950}), nullptr);
  EXPECT_EQ(Interface::ObjectAt({950, 950}), &masked.At("popup"));
}

TEST_F(PointerTest, APanelIsEnteredWithItsChildrenAndLeftWhenItVanishesUnderARestingMouse) {
  Object& panel = SpawnCanvas(fmt::format("<Object>{}</Object>", kTwoButtons)).Child(0);
  const HoverProbe& probe = panel.Add<HoverProbe>();
  MoveTo(kLeft);
  MoveTo(kRight);
  // Going from one child to the other keeps the count at 1, since both belong to the panel.
  EXPECT_EQ(probe.inside, 1);
  panel.Hide();
  Step();
  EXPECT_EQ(probe.inside, 0);
  EXPECT_FALSE(Interface::PointerIsOver());
  panel.Show();
  Pass(0.2f);
  EXPECT_EQ(probe.inside, 1);
}

TEST_F(PointerTest, AClickThatClosesAPanelStillCountsAsOverTheInterface) {
  // The button hides its own object while the press is handled, yet that press must still count.
  SpawnCanvas(R"(<Object><Button onDown=".:Object.Hide"/></Object>)");
  PressAt(kLeft);
  EXPECT_TRUE(Interface::PointerIsOver());
}

TEST_F(PointerTest, AWorldCanvasIsReachedThroughTheCameraFromItsFront) {
  Spawn(R"(<Object pos="-1 3 1" rot="20 70 0"><Camera/></Object>)");
  Object& screen = Watch(Spawn(
      fmt::format(R"(<Object pos="2 2 2" rot="10 90 0"><Canvas world="true" size="1000 400"/>{}</Object>)",
                  kTwoButtons)));
  const Vec2 a = Interface::ReachablePoint(screen.At("a")).value();
  const Vec2 b = Interface::ReachablePoint(screen.At("b")).value();
  EXPECT_LT(a.x, b.x);
  ClickAt(b);
  EXPECT_EQ(TakeEvents(), "b.down b.up b.click ");

  // Half a turn about y shows the canvas from its back, where it cannot be hit.
  screen.SetEuler({0, -90, 0});
  EXPECT_FALSE(Interface::ReachablePoint(screen.At("a")));
}

TEST_F(PointerTest, FocusFollowsPressesAndTabAndEndsWhenHidden) {
  Object& canvas = SpawnCanvas(
      R"(<Object><Rect anchor="Left" size="500"/></Object><Object><Rect anchor="Right" size="500"/></Object>)");
  const FocusProbe& first = canvas.Child(0).Add<FocusProbe>();
  const FocusProbe& second = canvas.Child(1).Add<FocusProbe>();
  ClickAt(kRight);
  ClickAt(kRight);
  EXPECT_EQ(Interface::Focused(), &second);
  // Tab on the last control wraps round to the first.
  Input::Get().SetKey(Key::Tab, true);
  Step();
  EXPECT_EQ(Interface::Focused(), &first);
  first.object().Hide();
  Step();
  EXPECT_EQ(Interface::Focused(), nullptr);
  ClickAt(kRight);
  ClickAt({0, 0});
  // The first is blurred by hiding. The second is blurred by Tab and by the click on empty space,
  // but not by the repeated click on itself.
  EXPECT_EQ(first.blurs, 1);
  EXPECT_EQ(second.blurs, 2);
}

TEST_F(PointerTest, ASliderRaisesOnlyRealChanges) {
  Object& object =
      SpawnCanvas(
          R"(<Object><Slider value="12" min="10" max="20" wholeNumbers="true" fill="."/><Image/></Object>)")
          .Child(0);
  Slider& slider = *object.Get<Slider>();
  std::vector<float> raised;
  slider.onChange.Add([&](float value) { raised.push_back(value); });
  EXPECT_FLOAT_EQ(object.Get<Image>()->fill, 0.2f);

  PressAt({510, 500});
  MoveTo({520, 500});
  ReleaseAt({5000, 0});
  slider.SetValue(99);
  slider.SetValueSilently(13);
  slider.SetValue(std::nanf(""));
  // Pixel 510 gives 15.1, rounded to 15, and 520 gives 15.2, which changes nothing. The release
  // far outside is limited to 20, as is 99, so that raises no change. NaN becomes the minimum, 10.
  EXPECT_THAT(raised, testing::ElementsAre(15, 20, 10));

  slider.gauge = true;
  // This pixel stands for 17.5 on a slider that takes input; a gauge stays where it is.
  ClickAt(kRight);
  EXPECT_EQ(slider.value(), 10);
}

TEST_F(PointerTest, AToggleShowsItsStateAndRaisesChanges) {
  Object& object =
      SpawnCanvas(R"(<Object><Toggle on="true" onMark="mark"/><Object name="mark" active="false"/></Object>)")
          .Child(0);
  Toggle& toggle = *object.Get<Toggle>();
  std::vector<bool> raised;
  toggle.onChange.Add([&](bool on) { raised.push_back(on); });
  EXPECT_TRUE(object.At("mark").active());
  // It is on already, so this raises nothing.
  toggle.SetOn(true);
  ClickAt(kLeft);
  EXPECT_FALSE(object.At("mark").active());
  toggle.SetOnSilently(true);
  EXPECT_THAT(raised, testing::ElementsAre(false));
}

TEST_F(PointerTest, DraggingAListScrollsItInsteadOfClicking) {
  Object& list = SpawnList();
  PressAt({500, 350});
  MoveTo({500, 550});
  // The pause before the release lets the drag come to rest, so the list moves by exactly 200 and
  // no fling follows.
  Pass(0.5f);
  ReleaseAt({500, 550});
  Pass(0.5f);
  EXPECT_EQ(TakeEvents(), "3.down 3.up ");
  EXPECT_EQ(Bounds(list.At("view/rows/2")), "300 600 700 700");

  PressAt({500, 350});
  // Released without a pause, the short drag keeps its speed and carries the offset from 200 past
  // 400.
  ReleaseAt({500, 380});
  Pass(1);
  EXPECT_GT(list.Get<ScrollView>()->Measure().offset, 400) << "a fling carries on";
}

TEST_F(PointerTest, WheelBarAndRevealKeepAListWithinItsContent) {
  Object& list = SpawnList();
  ScrollView& view = *list.Get<ScrollView>();
  MoveTo({500, 650});
  // The list is at its top, so the 5 notches up are lost and the 3 down scroll by 300, which puts
  // row 3 under the mouse.
  for (const float notches : {5, -3}) {
    Input::Get().TurnWheel(notches);
    Step();
  }
  ClickAt({500, 650});
  EXPECT_EQ(TakeEvents(), "3.down 3.up 3.click ");

  EXPECT_FALSE(Interface::ReachablePoint(list.At("view/rows/10")));
  // Reveal scrolls just far enough: row 10 stops at the lower edge.
  view.Reveal(list.At("view/rows/10"));
  EXPECT_EQ(Bounds(list.At("view/rows/10")), "300 300 700 400");

  PressAt({690, 500});
  ReleaseAt({690, 0});
  EXPECT_EQ(view.Progress(), 1);

  // Two rows of 100 remain in a view of 400, so the offset has to fall back to 0.
  for (int i = 2; i < 20; ++i) list.At("view/rows").Child(i).Hide();
  EXPECT_EQ(Bounds(list.At("view/rows/0")), "300 600 700 700") << "a list that shrinks comes back into view";
}

}  // namespace
}  // namespace vt
