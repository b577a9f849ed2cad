#include "game/interface/hud/button_hotkey.h"

#include "runtime/input/input.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/button.h"
#include "runtime/ui/groups.h"
#include "runtime/ui/interface.h"

namespace vt {

void ButtonHotkey::Describe(Schema<ButtonHotkey>& schema) {
  schema.Field<&ButtonHotkey::key>("key").Field<&ButtonHotkey::whilePaused>("whilePaused");
}

// The frame's game time tells whether it began paused, so the Escape that closes one window opens no other.
void ButtonHotkey::OnLateFrame() {
  if (!Input::Pressed(key) || (Time::Delta() == 0 && !whilePaused)) return;
  if (Clickable()) Get<Button>()->onClick.Invoke();
}

bool ButtonHotkey::Clickable() const {
  const Ref<OpacityGroup> group = Get<OpacityGroup>();
  return (!group || group->opacity > 0) && Get<Button>()->Usable() && Interface::ReachablePoint(object());
}

}  // namespace vt
