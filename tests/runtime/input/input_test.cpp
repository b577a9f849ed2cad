/*
 * Feeds key, button and mouse events straight into the input and checks what a frame's questions
 * answer. Several events may fall between two frames, so a press is remembered together with the
 * modifiers of that moment, apart from the question of what is held now. Step ends the frame and
 * clears the presses, while held keys carry over.
 */
#include "runtime/input/input.h"
#include "support/world_test.h"

namespace vt {
namespace {

/// Keys and buttons that go down and up between two frames, in the order given.
class InputTest : public WorldTest {
protected:
  static void Keys(std::initializer_list<std::pair<Key, bool>> keys) {
    for (const auto& [key, down] : keys) Input::Get().SetKey(key, down);
  }
};

TEST_F(InputTest, AChordCountsWithTheModifiersAsTheyStoodWhenItsKeyWentDown) {
  struct Case {
    std::string_view name;
    std::initializer_list<std::pair<Key, bool>> keys;
    bool withCtrl, withShift;
  };
  // What counts is the state when S goes down: letting Ctrl go before S is released changes
  // nothing, and pressing it after S comes too late. In the last case two presses fall in one
  // frame, and one of them with Shift is enough for a yes.
  const Case cases[] = {
      {"Ctrl+S at once",
       {{Key::Ctrl, true}, {Key::S, true}, {Key::S, false}, {Key::Ctrl, false}},
       true,
       false},
      {"Ctrl let go first",
       {{Key::Ctrl, true}, {Key::S, true}, {Key::Ctrl, false}, {Key::S, false}},
       true,
       false},
      {"Ctrl let go before S",
       {{Key::Ctrl, true}, {Key::Ctrl, false}, {Key::S, true}, {Key::S, false}},
       false,
       false},
      {"Ctrl after S",
       {{Key::S, true}, {Key::Ctrl, true}, {Key::S, false}, {Key::Ctrl, false}},
       false,
       false},
      {"S twice, once with Shift",
       {{Key::S, true},
        {Key::S, false},
        {Key::Shift, true},
        {Key::S, true},
        {Key::S, false},
        {Key::Shift, false}},
       false,
       true},
  };
  for (const Case& test : cases) {
    Keys(test.keys);
    // Without a modifier in the question, a press counts whatever else was held.
    EXPECT_TRUE(Input::Pressed(Key::S)) << test.name;
    EXPECT_FALSE(Input::Held(Key::S) || Input::Held(Key::Ctrl)) << test.name;
    EXPECT_EQ(Input::Pressed(Key::S, Key::Ctrl), test.withCtrl) << test.name;
    // Repeated is also true for the first press, not just for the repeats after it.
    EXPECT_EQ(Input::Repeated(Key::S, Key::Ctrl), test.withCtrl) << test.name;
    EXPECT_EQ(Input::Pressed(Key::S, Key::Shift), test.withShift) << test.name;
    EXPECT_FALSE(Input::Pressed(Key::S, Key::Alt)) << test.name;
    // The sequences let go of every key they press, so after this Step the next case starts
    // afresh.
    Step();
    EXPECT_FALSE(Input::Pressed(Key::S) || Input::Pressed(Key::S, Key::Ctrl))
        << test.name << ", a frame later";
  }
}

TEST_F(InputTest, AModifierHeldAcrossFramesCountsForEachPressAndRepeat) {
  Keys({{Key::Shift, true}});
  Step();
  Keys({{Key::Left, true}});
  EXPECT_TRUE(Input::Pressed(Key::Left, Key::Shift));
  // Ends the frame of the real press, so that what follows can be told apart from it.
  Step();
  Keys({{Key::Left, true}});  // The desktop's repeat while held.
  // A second "down" without an "up" between is a repeat and not a new press.
  EXPECT_FALSE(Input::Pressed(Key::Left));
  EXPECT_TRUE(Input::Repeated(Key::Left, Key::Shift));
  Keys({{Key::Left, false}, {Key::Shift, false}});
  Step();
  EXPECT_FALSE(Input::Repeated(Key::Left, Key::Shift));
}

TEST_F(InputTest, AClickCountsWithTheModifiersAsTheyStoodWhenTheButtonWentDown) {
  Keys({{Key::Alt, true}});
  for (const bool down : {true, false}) Input::Get().SetButton(MouseButton::Left, down);
  // Alt is up again before anyone asks, so the answers below must come from what was noted at the
  // click.
  Keys({{Key::Alt, false}});
  EXPECT_TRUE(Input::Pressed(MouseButton::Left) && Input::Pressed(MouseButton::Left, Key::Alt));
  EXPECT_FALSE(Input::Pressed(MouseButton::Left, Key::Ctrl) || Input::Pressed(MouseButton::Right, Key::Alt));
  Step();
  EXPECT_FALSE(Input::Pressed(MouseButton::Left, Key::Alt));
}

TEST_F(InputTest, NoTapBetweenTwoFramesIsLost) {
  Keys({{Key::W, true}, {Key::W, false}, {Key::Left, true}, {Key::Left, false}});
  // W gives +1 on y and Left gives -1 on x, although both are already up again. Taps count for
  // this frame and are gone in the next.
  EXPECT_EQ(Input::MoveAxes(), Vec2(-1, 1));
  Step();
  EXPECT_EQ(Input::MoveAxes(), Vec2(0));

  Input::Get().MoveMouse({10, 20});
  for (const bool down : {true, false, true, false}) Input::Get().SetButton(MouseButton::Left, down);
  // One move and two clicks of two events each make five, kept in order and not merged; index 3 is
  // the second Down.
  ASSERT_EQ(Input::Pointers().size(), 5u);
  EXPECT_EQ(Input::Pointers()[3].kind, PointerInput::Kind::Down);
  EXPECT_TRUE(Input::Pressed(MouseButton::Left) && Input::Released(MouseButton::Left));
}

// Such a question is a programming mistake, so it throws instead of quietly answering no.
TEST_F(InputTest, OnlyShiftCtrlAndAltAreModifiers) { EXPECT_THROW(Input::Pressed(Key::S, Key::A), Error); }

}  // namespace
}  // namespace vt
