#pragma once

#include <map>
#include <vector>

#include "runtime/input/input.h"
#include "runtime/scene/system.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/control.h"
#include "runtime/ui/pointer_track.h"

namespace vt {

/// Hands the mouse and the fingers to the canvases at the start of a frame, and keeps the keyboard focus.
class PointerRouter : public SystemOf<PointerRouter> {
public:
  void Add(const Canvas& canvas) { _canvases.push_back(&canvas); }
  void Remove(const Canvas& canvas) { std::erase(_canvases, &canvas); }

  Object* ObjectAt(Vec2 pixel) const;
  bool PointerIsOver() const;

  Control* focused() const { return _focused.get(); }
  void Focus(Control* control);

  void Run(Phase phase) override;

private:
  void Route(const PointerInput& input);
  void RouteRestingMouse();
  void FocusNext(bool backwards);

  std::vector<const Canvas*> _canvases;
  PointerTrack _mouse{PointerInput::kMouse};
  std::map<int, PointerTrack> _fingers;
  double _mouseLookedAt = 0;
  Ref<Control> _focused;
};

}  // namespace vt
