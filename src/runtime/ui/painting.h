#pragma once

#include "runtime/render/draw_list.h"
#include "runtime/ui/place.h"

namespace vt {

/// Paints an object and its active descendants, parents first, leaving out the canvases among them.
void PaintTree(DrawList& list, const Object& root, const Place& place);

}  // namespace vt
