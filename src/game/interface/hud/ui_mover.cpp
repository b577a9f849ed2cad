#include "game/interface/hud/ui_mover.h"

#include "runtime/device/screen.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/rect.h"

namespace vt {

void UiMover::Describe(Schema<UiMover>& schema) {
  schema.Field<&UiMover::targetMoveObj>("targetMoveObj").Field<&UiMover::targetOffset>("targetOffset");
}

void UiMover::OnDrag(PointerEvent& event) {
  // A held mouse can leave the window, and the element would be out of reach there.
  const Vec2 pointer = glm::clamp(event.position, Vec2(0), Vec2(Screen::Get().size));
  (targetMoveObj ? targetMoveObj : Get<Rect>())->SetScreenPosition(pointer + targetOffset);
}

}  // namespace vt
