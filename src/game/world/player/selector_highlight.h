#pragma once

#include "runtime/core/math.h"

namespace vt {

class Object;

/// Highlights one entry of the HUD's weapon or psi selector, and puts the others back to rest.
void HighlightSelectorEntry(Object& selector, int index, Vec2 restingSize);

}  // namespace vt
