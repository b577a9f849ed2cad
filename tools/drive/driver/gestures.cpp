/*
 * Turns gestures into input with steps of the session between the changes, so that the game meets
 * press, movement and release in separate frames.
 */
#include "driver/gestures.h"

namespace vt {
namespace {

constexpr int kDragSteps = 8;

}  // namespace

void SetKeys(std::span<const Key> keys, bool down) {
  for (const Key key : keys) Input::Get().SetKey(key, down);
}

void HoldKeys(Session& session, const std::vector<Key>& keys, float seconds) {
  SetKeys(keys, true);
  // Even a hold of zero seconds lasts one frame, or the game would never see the keys down.
  session.Pass(std::max(seconds, Session::kFrame));
  SetKeys(keys, false);
  session.Step();
}

void PointAt(Session& session, Vec2 pixel) {
  Input::Get().MoveMouse(pixel);
  session.Step();
}

void Stroke(Session& session, MouseButton button, Vec2 pixel, Vec2 shift, float seconds) {
  PointAt(session, pixel);
  Input::Get().SetButton(button, true);
  session.Step();
  // A shift of 80 pixels goes in eight moves of 10; without a shift there are none.
  for (int i = 1; shift != Vec2(0) && i <= kDragSteps; ++i)
    PointAt(session, pixel + shift * (static_cast<float>(i) / kDragSteps));
  session.Pass(seconds);
  Input::Get().SetButton(button, false);
  session.Step();
}

}  // namespace vt
