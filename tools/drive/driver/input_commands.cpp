/*
 * Turns the words of a script line into key, mouse and touch input. Targets are first resolved to
 * a screen pixel, which fails when nothing there can be reached, and only then is input sent. Most
 * commands end by letting the session step, so that the game sees the input before the next line
 * runs. Fingers put down stay in the session until they are lifted, so those commands work across
 * lines.
 */
#include "driver/command.h"
#include "driver/gestures.h"
#include "driver/monkey.h"
#include "driver/reference.h"
#include "runtime/device/screen.h"
#include "runtime/input/input.h"
#include "runtime/render/camera.h"
#include "runtime/ui/interface.h"
#include "runtime/ui/place.h"
#include "runtime/ui/scroll_view.h"

// The commands that act as a player does: through keys, the mouse and fingers.
namespace vt {
namespace {

/// "W", "5", "Ctrl+S".
std::vector<Key> Chord(std::string_view text) {
  std::vector<Key> keys;
  for (const std::string_view name : Split(text, '+')) {
    // ToInt yields an optional, so "0" counts as a number as well: it becomes "Digit0", as "5"
    // becomes "Digit5".
    const auto key = EnumFromName<Key>(ToInt(name) ? fmt::format("Digit{}", name) : std::string(name));
    if (!key) Fail("there is no key \"{}\"", name);
    keys.push_back(*key);
  }
  return keys;
}

// Gives nothing when the point is off screen, not in front of the camera, or has an interface
// object over its pixel.
std::optional<Vec2> PixelInView(Vec3 point) {
  const Camera* camera = Camera::Main();
  // Without a main camera z is -1, which the range test below turns down.
  const Vec3 seen = camera ? camera->WorldToScreen(point) : Vec3(-1);
  const Vec2 size = Screen::Get().size;
  if (seen.z <= 0 || seen.x < 0 || seen.y < 0 || seen.x >= size.x || seen.y >= size.y) return {};
  return Interface::ObjectAt(seen) ? std::nullopt : std::optional(Vec2(seen));
}

/// Where to point at an object, at a pixel "x,y" from the top left, or at a place "x,y,z" in the world.
Vec2 PixelOf(const std::string& target) {
  if (target.find(',') != target.npos) {
    const auto numbers = codec::Parse<std::vector<float>>(target);
    // Scripts count y from the top and input counts it from the bottom: on a screen 1080 high,
    // "100,200" becomes (100, 880). Such a pixel is taken as it is, with no test for what lies
    // there.
    if (numbers.size() == 2) return {numbers[0], static_cast<float>(Screen::Get().size.y) - numbers[1]};
    if (const auto pixel = PixelInView({numbers[0], numbers[1], numbers[2]})) return *pixel;
    Fail("that place is out of view or covered");
  }
  // Several objects may share a tail. The first one that can be reached wins, so a covered one
  // does not hide a usable one further on.
  for (const Ref<Object> object : FindAllByTail(target)) {
    if (!object->activeInScene()) continue;
    // Something on a canvas can be reached at any free point of it, while an object in the world
    // is judged by its position alone.
    const auto pixel =
        Place::Of(*object).canvas ? Interface::ReachablePoint(*object) : PixelInView(object->position());
    if (pixel) return *pixel;
  }
  // FindByTail throws its own message when nothing matches, so this one is left for objects that
  // exist but cannot be pointed at.
  Fail("{} is hidden or covered", FindByTail(target).FullPath());
}

MouseButton ButtonAt(Arguments arguments, size_t index) {
  return index < arguments.size() ? codec::Parse<MouseButton>(arguments[index]) : MouseButton::Left;
}

// Both numbers must be given for the shift to count; otherwise it is zero. `index` is that of the
// first one, not counting the command's name.
Vec2 ShiftAt(Arguments arguments, size_t index) {
  return index + 1 < arguments.size() ? Vec2(Number(arguments[index]), Number(arguments[index + 1]))
                                      : Vec2(0);
}

void ScrollTo(Session& session, Arguments arguments) {
  constexpr int kMostNotches = 100;
  constexpr float kSettleSeconds = 0.3f;
  const Object& item = FindByTail(arguments[0]);
  const Ref<ScrollView> list = item.GetInParents<ScrollView>();
  if (!list) Fail("{} is in no list", item.FullPath());

  const Vec2 middle = Place::Of(list->object()).ScreenCenter();
  // The wheel has to turn over the list, so the mouse goes to its middle first.
  PointAt(session, middle);
  // Reachability is asked again after each notch, since the list moves. The limit of 100 notches
  // at 0.3 s each bounds the wait to about 30 s.
  for (int notch = 0; notch < kMostNotches && !Interface::ReachablePoint(item); ++notch) {
    // An item above the list's middle needs a positive turn, one below it a negative one. The
    // place is read anew, so the direction can turn round after an overshoot.
    Input::Get().TurnWheel(Place::Of(item).ScreenCenter().y > middle.y ? 1 : -1);
    session.Pass(kSettleSeconds);
  }
}

void Touch(Session& session, Arguments arguments) {
  const int finger = codec::ParseInt(arguments[0]);
  const Vec2 pixel = PixelOf(arguments[1]);
  Input::Get().Touch({PointerInput::Kind::Down, finger, pixel});
  session.Step();
  // Lift takes the pixel from here, so it must be where the finger ends up, not where it went
  // down.
  session.fingers[finger] = pixel + ShiftAt(arguments, 2);
  Input::Get().Touch({PointerInput::Kind::Move, finger, session.fingers[finger]});
  session.Step();
}

void Lift(Session& session, Arguments arguments) {
  // Extracting the entry also forgets the finger, so a second lift of it fails before any input is
  // sent.
  const auto finger = session.fingers.extract(codec::ParseInt(arguments[0]));
  if (!finger) Fail("that finger is not down");
  Input::Get().Touch({PointerInput::Kind::Up, finger.key(), finger.mapped()});
  session.Step();
}

// The usage texts are also the grammar: Script takes the first word as the name and counts the
// others to check the arguments. That is why the functions may index their required arguments
// without a test, and why an optional one needs brackets in its usage.
constexpr Command kInputCommands[] = {
    {"press KEY", "taps a key; Ctrl+S is a key",
     [](Session& s, Arguments a) { HoldKeys(s, Chord(a[0]), 0); }},
    {"hold KEY S", "holds a key for S seconds",
     [](Session& s, Arguments a) { HoldKeys(s, Chord(a[0]), Number(a[1])); }},
    {"key-down KEY", "keeps a key down", [](Session&, Arguments a) { SetKeys(Chord(a[0]), true); }},
    {"key-up KEY", "lets it go", [](Session&, Arguments a) { SetKeys(Chord(a[0]), false); }},
    {"type TEXT", "types a text", [](Session& s, Arguments a) { Input::Get().Type(a[0]), s.Step(); }},
    {"point PATH", "moves the mouse to an object, a pixel x,y or a place x,y,z",
     [](Session& s, Arguments a) { PointAt(s, PixelOf(a[0])); }},
    {"click PATH [BUTTON]", "clicks there; fails when it is hidden or covered",
     [](Session& s, Arguments a) { Stroke(s, ButtonAt(a, 1), PixelOf(a[0])); }},
    {"hold-click PATH S", "holds the button there for S seconds",
     [](Session& s, Arguments a) { Stroke(s, MouseButton::Left, PixelOf(a[0]), {}, Number(a[1])); }},
    {"drag PATH DX DY [BUTTON]", "drags by so many pixels to the right and up",
     [](Session& s, Arguments a) { Stroke(s, ButtonAt(a, 3), PixelOf(a[0]), ShiftAt(a, 1)); }},
    {"wheel N", "turns the wheel",
     [](Session& s, Arguments a) { Input::Get().TurnWheel(Number(a[0])), s.Step(); }},
    {"scroll-to PATH", "turns the wheel over a list until that item of it is in view", ScrollTo},
    {"touch N PATH [DX] [DY]", "puts finger N down, slides it and leaves it there", Touch},
    {"lift N", "lifts finger N", Lift},
    {"monkey S", "random keys, clicks and errands; fails when the hero is held with no way out",
     [](Session& s, Arguments a) { Monkey(s).Play(Number(a[0])); }},
};

}  // namespace

std::span<const Command> InputCommands() { return kInputCommands; }

// Reports a hidden or covered control by returning false, where the click command would fail.
bool TryClick(Session& session, Object& control) {
  const auto pixel = control.activeInScene() ? Interface::ReachablePoint(control) : std::nullopt;
  if (pixel) Stroke(session, MouseButton::Left, *pixel);
  return pixel.has_value();
}

}  // namespace vt
