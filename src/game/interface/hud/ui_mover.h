#pragma once

#include "runtime/scene/component.h"
#include "runtime/ui/pointer_handler.h"

namespace vt {

class Rect;

/// Lets the pointer drag an element about the screen.
class UiMover : public Component, public PointerHandler {
public:
  static void Describe(Schema<UiMover>& schema);

  void OnDrag(PointerEvent& event) override;

  Ref<Rect> targetMoveObj;  ///< Left empty, its own element moves.
  Vec2 targetOffset{0};     ///< In pixels from the pointer.
};

}  // namespace vt
