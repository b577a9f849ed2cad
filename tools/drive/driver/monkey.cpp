/*
 * Plays at random for a stretch of real time and checks after each action that the hero is not
 * stuck. Act picks an errand, keys or the pointer, and CheckWayOut then looks at the lock and
 * pause state, which the whole check turns on. Being held is no failure in itself: it becomes one
 * when no way out appears in time, or when too many actions in a row leave him held. All choices
 * draw on the session's random stream, so one more or one fewer draw shifts all later ones.
 */
#include "driver/monkey.h"

#include <algorithm>

#include "driver/gestures.h"
#include "driver/hero_legs.h"
#include "game/interface/hud/game_ui.h"
#include "game/world/floor/level_engine.h"
#include "game/world/player/player_movement_controller.h"
#include "runtime/device/screen.h"
#include "runtime/scene/scenes.h"
#include "runtime/ui/interface.h"

namespace vt {
namespace {

// Seconds that CheckWayOut waits for a way out to appear.
constexpr float kLongestCutScene = 40;
/// Controls that have not freed the hero after so many tries never will.
constexpr int kMostActionsWhileHeld = 1000;
/// A key may undo a hold by luck, so the monkey sits one out; but not every time, to disturb cut-scenes too.
constexpr float kSitOutChance = 0.3f;
constexpr float kLongestKeyHold = 0.8f;
constexpr float kLongestPress = 3;  ///< Enough for a finger scan.
constexpr float kErrandReach = 14;
constexpr float kErrandSeconds = 3;
constexpr float kErrandArrival = 0.3f;

constexpr Key kUsualKeys[] = {Key::W, Key::A, Key::S,     Key::D,     Key::E,
                              Key::R, Key::Q, Key::Space, Key::Escape};
constexpr Key kModifiers[] = {Key::Ctrl, Key::Shift, Key::Alt};
constexpr std::string_view kAwkwardTexts[] = {"0",   "-1", "7", "2.5",  "99999999999", "1e38",
                                              "nan", " ",  "a", "../x", "<\"&>",       "Ёж"};

bool IsLockedOrPaused() {
  const auto legs = PlayerMovementController::Instance();
  return Time::Paused() || (legs && legs->lockMovement);
}

// An inactive object cuts off its whole branch, but one whose control is unusable is still
// searched for usable children.
void GatherUsable(const Object& parent, std::vector<Ref<Control>>& controls) {
  for (const Object& object : parent.children()) {
    if (!object.active()) continue;
    const Ref<Control> control = object.Get<Control>();
    if (control && control->running() && control->Usable()) controls.push_back(control);
    GatherUsable(object, controls);
  }
}

std::vector<Ref<Control>> UsableControls() {
  std::vector<Ref<Control>> controls;
  GatherUsable(World::Get().stage(), controls);
  return controls;
}

/// The buttons that are there during all play are no way out of anything.
bool IsEverydayControl(const Object& control) {
  // With no hero in the scene no control counts as everyday, and the game's HUD is not asked for.
  if (!PlayerMovementController::Instance()) return false;
  const Object& hud = GameUI::Instance()->At("Main");
  // Windows lie inside the HUD but come and go, so their buttons do count as a way out.
  return control.IsWithin(hud) && !control.IsWithin(hud.At("[WINDOWS]"));
}

// True at once for a free hero. A held one needs at least one control that can be reached and is
// not an everyday one.
bool HasWayOut() {
  return !IsLockedOrPaused() || std::ranges::any_of(UsableControls(), [](Ref<Control> control) {
    return !IsEverydayControl(control->object()) && Interface::ReachablePoint(control->object());
  });
}

// Called only while the hero is held, so if the game is not paused he must be locked. It lists
// everyday controls too, which HasWayOut leaves out.
std::string DescribeHold() {
  std::string text = Time::Paused() ? "the game is paused" : "the hero is locked";
  if (const auto legs = PlayerMovementController::Instance())
    text += fmt::format(" at {}", codec::Print(legs->object().position()));
  text += fmt::format(" in {}; on screen:", Scenes::Get().activeName());
  for (const Ref<Control> control : UsableControls()) {
    if (Interface::ReachablePoint(control->object())) text += "\n  " + control->object().FullPath();
  }
  return text;
}

}  // namespace

void Monkey::Play(float seconds) {
  std::map<std::string, double> spent;
  int actions = 0;
  // Real time runs on while the game is paused. The end is tested only between actions, so a last
  // action and its wait may overrun it.
  for (const double end = Time::RealNow() + seconds; Time::RealNow() < end; ++actions) {
    const double start = Time::RealNow();
    // The scene is looked up before acting, so an action that changes it is booked to the scene in
    // which it began.
    double& here = spent[Scenes::Get().activeName()];
    Act();
    CheckWayOut();
    here += Time::RealNow() - start;
  }
  fmt::print("monkey: {} actions", actions);
  for (const auto& [scene, time] : spent) fmt::print(", {:.0f} s in {}", time, scene);
  fmt::print("\n");
}

void Monkey::Act() {
  // One roll in eight is an errand, three are keys and four the pointer. While the hero is held or
  // absent, the errand's roll falls through to the keys.
  const int roll = _dice.Index(8);
  if (roll == 0 && PlayerMovementController::Instance() && !IsLockedOrPaused())
    RunErrand();
  else if (roll < 4)
    PressKeys();
  else
    UsePointer();
}

void Monkey::PressKeys() {
  const auto anyKey = static_cast<Key>(_dice.Index(kEnumCount<Key>));
  // Awkward texts are typed only into a focused field, and then about every other time.
  if (Interface::Focused() && _dice.Index(2) == 0) {
    Input::Get().Type(std::string(OneOf(kAwkwardTexts)));
    _session.Step();
    return;
  }
  // Rolls 3 and 4 share the default, so two in five hold a usual key for up to 0.8 s; the others
  // are taps, alone or as a chord.
  switch (_dice.Index(5)) {
    case 0: return HoldKeys(_session, {anyKey}, 0);
    case 1: return HoldKeys(_session, {OneOf(kModifiers), anyKey}, 0);
    case 2: return HoldKeys(_session, {OneOf(kUsualKeys), OneOf(kUsualKeys), anyKey}, 0);
    default: {
      const float seconds = _dice.Range(0, kLongestKeyHold);
      HoldKeys(_session, {OneOf(kUsualKeys)}, seconds);
    }
  }
}

void Monkey::UsePointer() {
  const Vec2 from = AnyControl(), to = Anywhere();
  // Of twelve rolls, 7 to 11 are a plain click on a control. The two points are drawn for every
  // roll, even where only one is used.
  switch (_dice.Index(12)) {
    case 0:
    case 1: return Stroke(_session, MouseButton::Left, from, to - from);
    case 2: return Stroke(_session, MouseButton::Right, from, to - from);
    case 3: return Stroke(_session, MouseButton::Left, to);
    case 4: {
      const Key modifier[] = {OneOf(kModifiers)};
      SetKeys(modifier, true);
      Stroke(_session, MouseButton::Left, to);
      return SetKeys(modifier, false);
    }
    case 5:
      PointAt(_session, from);
      Input::Get().TurnWheel(_dice.Range(-3, 3));
      return _session.Step();
    case 6: return Stroke(_session, MouseButton::Left, from, {}, _dice.Range(0, kLongestPress));
    default: Stroke(_session, MouseButton::Left, from);
  }
}

void Monkey::RunErrand() {
  // The hero can vanish during the errand. This reference lets the loop notice it before
  // Route::To, which needs him to be there.
  const Ref<PlayerMovementController> hero = PlayerMovementController::Instance();
  const LevelEngine& level = *LevelEngine::Instance();
  std::vector<Vec3> places;
  for (const Ref<Object> group : {level.interactParent, level.itemsParent, level.specialParent}) {
    for (const Object& thing : group->children()) {
      if (thing.active() && Distance(thing.position(), hero->object().position()) < kErrandReach)
        places.push_back(thing.position());
    }
  }
  // With nothing in reach the turn still goes to some input.
  if (places.empty()) return PressKeys();

  const Vec3 place = OneOf(places);
  // Ends on arrival, after 3 s, or once the hero is gone or held. The route is found anew each
  // time, so the heading follows his real position and turns past each corner.
  _session.PassUntil(kErrandSeconds, [&] {
    if (!hero || IsLockedOrPaused()) return true;
    const Route route = Route::To(place);
    SteerHero(route.heading);
    return route.length < kErrandArrival;
  });
  // However the walk ended, the movement keys must be let go, or he would walk on through later
  // actions. The use key is then tapped even if he did not arrive.
  SteerHero(Vec3(0));
  HoldKeys(_session, {Key::E}, 0);
}

void Monkey::CheckWayOut() {
  // Counts actions in a row that end with the hero held; a single free moment starts it again from
  // 0.
  _actionsWhileHeld = IsLockedOrPaused() ? _actionsWhileHeld + 1 : 0;
  // Catches controls that can be reached but do not help: the 1001st held action in a row fails.
  if (_actionsWhileHeld > kMostActionsWhileHeld) Fail("no control helps: {}", DescribeHold());
  // Catches the case of no such control at all. About three times in ten the monkey waits without
  // input, which ends at once for a free hero.
  if (_dice.Range(0, 1) < kSitOutChance && !_session.PassUntil(kLongestCutScene, [] { return HasWayOut(); }))
    Fail("there is no way out: {}", DescribeHold());
}

Vec2 Monkey::Anywhere() { return Vec2{_dice.Range(0, 1), _dice.Range(0, 1)} * Vec2(Screen::Get().size); }

// Tries the usable controls in random order. Each covered one is struck off, so the loop ends, and
// with none left any pixel will do.
Vec2 Monkey::AnyControl() {
  for (auto controls = UsableControls(); !controls.empty();) {
    const Ref<Control> control = OneOf(controls);
    if (const auto pixel = Interface::ReachablePoint(control->object())) return *pixel;
    std::erase(controls, control);
  }
  return Anywhere();
}

}  // namespace vt
