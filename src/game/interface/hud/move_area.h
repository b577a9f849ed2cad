#pragma once

#include "runtime/scene/component.h"
#include "runtime/ui/pointer_handler.h"

namespace vt {

class OpacityGroup;
class Rect;

/// The floating joystick: it appears wherever its area is touched.
class MoveArea : public Component, public PointerHandler {
public:
  static void Describe(Schema<MoveArea>& schema);

  /// Each axis from -1 to 1; zero without a touch and inside the dead zone.
  Vec2 GetValue();
  /// Lets go of the joystick, as if the finger had been lifted.
  void ClearInput();

  bool DragsAtOnce() const override { return true; }
  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;

  float deadZone = 0.2f;
  Ref<Rect> joystick;
  Ref<Rect> handle;
  Ref<Object> directionMarker;
  Ref<OpacityGroup> canvasGroup;
  Vec3 value{0};

private:
  bool Steers(const PointerEvent& event) const { return _work && event.pointer == _pointer; }

  bool _work = false;
  int _pointer = 0;
};

}  // namespace vt
