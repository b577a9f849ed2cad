/*
 * Feeds each frame's pointer inputs, in order, to one track per pointer, lets a resting mouse look
 * again, and settles the keyboard focus last. `Route` moves the track before it presses or
 * releases, so both act on what lies under the pointer now. The mouse's track is permanent, while
 * a finger's lasts from its first input to its release.
 */
#include "runtime/ui/pointer_router.h"

#include <algorithm>
#include <utility>

#include "runtime/scene/time.h"
#include "runtime/ui/hit_test.h"

namespace vt {
namespace {

/// How often a resting mouse looks whether something has slid or opened under it. Looking lays the
/// interface out, which frames that are not drawn otherwise never do.
constexpr double kRestingLookSeconds = 0.1;

bool CanFocus(const Control& control) {
  return control.TakesFocus() && control.running() && control.Usable();
}

}  // namespace

Object* PointerRouter::ObjectAt(Vec2 pixel) const { return HitTest(_canvases, pixel); }

bool PointerRouter::PointerIsOver() const {
  return _mouse.OnInterface() ||
         std::ranges::any_of(_fingers, [](const auto& finger) { return finger.second.OnInterface(); });
}

void PointerRouter::Focus(Control* control) {
  if (_focused == control) return;
  // The new focus is stored before `OnBlur` runs. If that callback moves the focus again, the
  // check below fails and the outdated `OnFocus` is left out.
  if (const Ref<Control> before = std::exchange(_focused, control)) before->Guard([&] { before->OnBlur(); });
  if (control && _focused == control) control->Guard([&] { control->OnFocus(); });
}

void PointerRouter::FocusNext(bool backwards) {
  // Needs a focused control; `Run` checks for one first.
  std::vector<Ref<Control>> controls =
      _focused->object().GetInParents<Canvas>()->object().AllInChildren<Control>();
  std::erase_if(controls, [](const Ref<Control>& control) { return !CanFocus(*control); });
  if (backwards) std::ranges::reverse(controls);
  const auto current = std::ranges::find(controls, _focused);
  // Wraps around: from the last of three, (2 + 1) % 3 leads back to the first.
  if (current != controls.end()) Focus(controls[(current - controls.begin() + 1) % controls.size()].get());
}

void PointerRouter::Run(Phase phase) {
  if (phase != Phase::Pointer) return;
  for (const PointerInput& input : Input::Pointers()) Route(input);
  RouteRestingMouse();

  // Comes before the Tab check, so Tab never starts from a control that has stopped running or
  // become unusable.
  if (_focused && !(_focused->running() && _focused->Usable())) Focus(nullptr);
  if (_focused && Input::Pressed(Key::Tab)) FocusNext(Input::Pressed(Key::Tab, Key::Shift));
}

void PointerRouter::Route(const PointerInput& input) {
  const bool mouse = input.pointer == PointerInput::kMouse;
  PointerTrack& track = mouse ? _mouse : _fingers.try_emplace(input.pointer, input.pointer).first->second;
  track.MoveTo(input.position, ObjectAt(input.position));
  if (mouse) _mouseLookedAt = Time::RealNow();

  if (input.kind == PointerInput::Kind::Down) {
    Control* control = track.over() ? track.over()->GetInParents<Control>().get() : nullptr;
    // A press on anything that cannot take the focus clears it.
    Focus(control && CanFocus(*control) ? control : nullptr);
    track.Press();
  } else if (input.kind == PointerInput::Kind::Up) {
    track.Release();
    if (mouse) return;
    // A lifted finger is over nothing, so the exits are raised before its track is erased.
    track.MoveTo(input.position, nullptr);
    _fingers.erase(input.pointer);
  }
}

void PointerRouter::RouteRestingMouse() {
  // In the frame of a press the answer stands, even if the press has just closed what it hit.
  if (_mouseLookedAt != Time::RealNow() && (Time::RealNow() - _mouseLookedAt >= kRestingLookSeconds ||
                                            _mouse.LostItsObject() || Input::Wheel() != 0)) {
    Route({PointerInput::Kind::Move, PointerInput::kMouse, _mouse.position()});
  }
  // Sent after the look above, so the wheel reaches what lies under the mouse now.
  if (Input::Wheel() != 0) _mouse.Turn(Input::Wheel());
}

}  // namespace vt
