#pragma once

#include "runtime/ui/place.h"

namespace vt {

/// Makes every picture of a piece of interface at the size it is shown at, hidden windows included, so that
/// none of them is drawn blurred, or holds up a frame, when its screen opens.
void MakePictures(const Object& root, const Place& place);

}  // namespace vt
