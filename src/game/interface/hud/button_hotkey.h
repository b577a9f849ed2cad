#pragma once

#include "runtime/input/key.h"
#include "runtime/scene/component.h"

namespace vt {

/// Lets a key click the button beside it, whenever the player can see that button and a pointer could reach
/// it.
class ButtonHotkey : public Component {
public:
  static void Describe(Schema<ButtonHotkey>& schema);

  Key key = Key::None;
  bool whilePaused = false;

private:
  void OnLateFrame() override;

  bool Clickable() const;
};

}  // namespace vt
