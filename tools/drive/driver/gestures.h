#pragma once

#include <span>
#include <vector>

#include "driver/session.h"
#include "runtime/input/input.h"

// What a player's hands do, frame by frame.
namespace vt {

void SetKeys(std::span<const Key> keys, bool down);
void HoldKeys(Session& session, const std::vector<Key>& keys, float seconds);

void PointAt(Session& session, Vec2 pixel);
/// Presses a button at a pixel, moves by `shift`, and lets go after `seconds`.
void Stroke(Session& session, MouseButton button, Vec2 pixel, Vec2 shift = {}, float seconds = 0);

}  // namespace vt
