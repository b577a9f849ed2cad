#pragma once

#include "runtime/scene/component.h"

namespace vt {

/// An invisible wall. Its first child marks it in the editor.
class StopCollision : public Component {
private:
  void OnStart() override;
};

}  // namespace vt
