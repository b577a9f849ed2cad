/*
 * Operates labels, input fields and dropdowns as a user would, with clicks, key presses and typed
 * text, and checks the text, the clipboard and the raised events. Field records events in one
 * list, with "end " in front of the text when editing ends, so their order and number are compared
 * together. Press spreads its keys over two frames, while Tap puts them all into one.
 */
#include "runtime/device/device.h"
#include "runtime/ui/dropdown.h"
#include "runtime/ui/input_field.h"
#include "ui_test.h"

namespace vt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TextControls : public UiTest {
protected:
  void Click(const Object& object) {
    const std::optional<Vec2> pixel = Interface::ReachablePoint(object);
    // ASSERT_TRUE returns from this helper alone, so the test goes on without the click.
    ASSERT_TRUE(pixel) << object.FullPath();
    ClickAt(*pixel);
  }

  void Press(std::initializer_list<Key> keys) {
    for (bool down : {true, false}) {
      for (Key key : keys) Input::Get().SetKey(key, down);
      Step();
    }
  }

  /// All down and up again, the modifiers first, between two frames.
  void Tap(std::initializer_list<Key> keys) {
    for (Key key : keys) Input::Get().SetKey(key, true);
    for (Key key : keys) Input::Get().SetKey(key, false);
    Step();
  }

  void Type(std::string_view text) {
    Input::Get().Type(text);
    Step();
  }

  /// A field whose rectangle runs from (0, 0) to (300, `height`).
  InputField& Field(std::string_view use, int height) {
    const auto xml =
        fmt::format(R"(<Object use="{}" Rect.anchor="BottomLeft" Rect.size="300 {}"/>)", use, height);
    InputField& field = *SpawnCanvas(xml).GetInChildren<InputField>();
    field.onChange.Add([this](std::string text) { events.push_back(text); });
    field.onEndEdit.Add([this](std::string text) { events.push_back("end " + text); });
    return field;
  }

  std::vector<std::string> events;
};

TEST_F(TextControls, ALabelWithoutASizeFollowsItsText) {
  Text& label = *SpawnCanvas(R"(<Object><Rect anchor="Center" maxSize="200 0"/><Text text="Ammo"/></Object>)")
                     .GetInChildren<Text>();
  const auto size = [&] { return label.Get<Rect>()->ActualSize(); };
  const Vec2 word = size();
  label.upper = true;
  EXPECT_GT(size().x, word.x);
  label.text = "Ammo ammo ammo ammo";
  // The longer text reaches the limit of 200 and wraps into two lines of equal height.
  EXPECT_EQ(size(), Vec2(200, 2 * word.y));
}

TEST_F(TextControls, AFieldReportsEditsAndTheirEndOnceEach) {
  InputField& field = Field("ui/InputField", 56);
  field.SetTextSilently("old");
  field.SetText("old");
  // The field has no focus yet, so the typed text does not reach it.
  Type("unheard");
  EXPECT_THAT(events, IsEmpty());

  Click(field.object());
  // The click selects the whole text, so typing replaces "old". Left and Backspace then take out
  // the b.
  Type("<b>");
  Press({Key::Left});
  Press({Key::Backspace});
  Press({Key::Enter});
  Click(field.object());
  Press({Key::Delete});
  EXPECT_TRUE(field.placeholder->active());
  // Escape brings back the text from before this edit, "<>", and reports both the change and the
  // end.
  Press({Key::Escape});
  Click(field.object());
  ClickAt({900, 900});
  EXPECT_THAT(events, ElementsAre("<b>", "<>", "end <>", "", "<>", "end <>", "end <>"));
  EXPECT_EQ(Interface::Focused(), nullptr);
}

TEST_F(TextControls, AFieldScrollsToItsCaretAndUsesTheClipboard) {
  InputField& field = Field("ui/InputField", 56);
  Click(field.object());
  Type("a line that is far too long for the field that holds it");
  // The field has scrolled so that the end of the text sits near its right edge, at x = 284.
  EXPECT_EQ(field.label->IndexAt({284, 28}), std::ssize(field.text()));
  Press({Key::Ctrl, Key::Shift, Key::Left});
  Press({Key::Ctrl, Key::X});
  EXPECT_EQ(Device::Clipboard(), "it");
  Press({Key::Home});
  Press({Key::Ctrl, Key::V});
  EXPECT_THAT(field.text(), testing::StartsWith("ita line"));

  PressAt({17, 28});
  // Dragging far past the right edge selects to the end, so the typed word replaces everything.
  MoveTo({990, 28});
  ReleaseAt({990, 28});
  Type("gone");
  EXPECT_EQ(field.text(), "gone");
}

TEST_F(TextControls, AFieldTakesShortcutsThatCameAndWentBetweenTwoFrames) {
  InputField& field = Field("ui/InputField", 56);
  Click(field.object());
  Type("one two");
  // The modifiers are up again when the frame comes, so the shortcut has to be read from the order
  // of key events, not from the keys held.
  Tap({Key::Ctrl, Key::Shift, Key::Left});
  Tap({Key::Ctrl, Key::X});
  EXPECT_EQ(Device::Clipboard(), "two");
  Tap({Key::Ctrl, Key::Home});
  Tap({Key::Ctrl, Key::V});
  EXPECT_EQ(field.text(), "twoone ");
  Tap({Key::Ctrl, Key::A});
  Type("z");
  EXPECT_EQ(field.text(), "z");
}

TEST_F(TextControls, ATextAreaTakesLinesAndMovesBetweenThem) {
  InputField& area = Field("ui/TextArea", 200);
  Click(area.object());
  Type("00");
  Press({Key::Enter});
  Type("1111");
  Press({Key::Home});
  Press({Key::Right});
  // Up keeps the column: the caret goes from after the first 1 to between the two zeros.
  Press({Key::Up});
  Type("-");
  Press({Key::End});
  Type("!");
  EXPECT_EQ(area.text(), "0-0!\n1111");
}

TEST_F(TextControls, ALongListEscapesMasksStaysOnTheScreenAndScrolls) {
  const Object& canvas = SpawnCanvas(R"(
    <Object><Rect anchor="BottomLeft" size="300 56"/><Mask/><Object use="ui/Dropdown"/></Object>
    <Object name="Cover"><Rect margin="0 0 0 60"/><Image/></Object>)");
  Dropdown& dropdown = *canvas.GetInChildren<Dropdown>();
  dropdown.onChange.Add([this](std::string index) { events.push_back(index); });
  for (int index = 0; index < 200; ++index) dropdown.AddOption(fmt::format("#{}", index));
  dropdown.SetValueSilently(150);
  const auto reachable = [&](const char* row) {
    return Interface::ReachablePoint(dropdown.At(row)).has_value();
  };

  Click(dropdown.object());
  // There is no room below, so the list opens upwards from 60, outside the mask and in front of
  // the cover.
  EXPECT_EQ(Bounds(dropdown.panel->object()), "0 60 300 420");
  // Opening scrolls to the chosen row; 152 is out of view until the wheel turns.
  EXPECT_TRUE(reachable("//#150"));
  EXPECT_FALSE(reachable("//#152"));
  MoveTo({150, 200});
  Input::Get().TurnWheel(-2);
  Step();
  Click(dropdown.At("//#152"));
  EXPECT_EQ(dropdown.caption->text, "#152");

  Click(dropdown.object());
  // Choosing the current row closes the list and raises nothing.
  Click(dropdown.At("//#152"));
  EXPECT_FALSE(dropdown.isOpen());
  Click(dropdown.object());
  ClickAt({900, 900});
  EXPECT_FALSE(dropdown.isOpen());
  // 999 is limited to the last index, 199. With the options gone, SetValue raises nothing and the
  // list does not open.
  dropdown.SetValue(999);
  dropdown.SetOptions({});
  dropdown.SetValue(1);
  Click(dropdown.object());
  EXPECT_FALSE(dropdown.isOpen());
  EXPECT_THAT(events, ElementsAre("152", "199"));
}

}  // namespace
}  // namespace vt
