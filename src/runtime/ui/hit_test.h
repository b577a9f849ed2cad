#pragma once

#include <span>

#include "runtime/ui/canvas.h"

namespace vt {

/// The topmost object that stops the pointer at a pixel: screen canvases first, then the nearest in the
/// world. Of canvases with equal order, the later in the list lies on top.
Object* HitTest(std::span<const Canvas* const> canvases, Vec2 pixel);

}  // namespace vt
