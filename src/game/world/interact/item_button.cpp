/*
 * Makes an item button pressable, recolours its trim and name, and hides the missing-item text;
 * calling it again with the same trim changes nothing more.
 */
#include "game/world/interact/item_button.h"

#include "runtime/scene/object.h"
#include "runtime/ui/button.h"
#include "runtime/ui/image.h"
#include "runtime/ui/text.h"

namespace vt {

void LightItemButton(Object& button, Color trim) {
  button.Get<Button>()->interactable = true;
  for (const char* part : {"TopLine", "BottomLine", "IconBack"}) button.At<Image>(part).color = trim;
  button.At<Text>("ItemName").color = kWhite;
  button.At("NoItemText").Hide();
}

}  // namespace vt
