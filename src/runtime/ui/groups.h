#pragma once

#include "runtime/scene/component.h"

namespace vt {

/// Fades an object with everything inside it, and decides whether all that takes input.
class OpacityGroup : public Component {
public:
  static void Describe(Schema<OpacityGroup>& schema);

  float opacity = 1;         ///< Has no bearing on input: a clear group still takes the pointer.
  bool blocksInput = true;   ///< False lets the pointer through to what lies beneath.
  bool interactable = true;  ///< False disables the controls inside.
};

/// Cuts an object's descendants off at its rectangle, for the eye and for the pointer.
class Mask : public Component {};

}  // namespace vt
