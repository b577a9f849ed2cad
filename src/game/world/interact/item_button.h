#pragma once

#include "runtime/core/color.h"

namespace vt {

class Object;

/// Turns an "interact/ItemButton" from the look of a missing item into one that can be pressed.
void LightItemButton(Object& button, Color trim);

}  // namespace vt
