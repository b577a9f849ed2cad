/*
 * Keeps a barrier's collision object, box collider and map colour in step with a single opened
 * flag.
 */
#include "game/world/interact/barrier.h"

#include "game/state/common.h"
#include "runtime/physics/collider.h"
#include "runtime/render/sprite_view.h"
#include "runtime/scene/schema.h"

namespace vt {

void Barrier::Describe(Schema<Barrier>& schema) {
  schema.Field<&Barrier::ident>("ident").Field<&Barrier::collision>("collision");
  schema.Field<&Barrier::mapElement>("mapElement");
  schema.Field<&Barrier::closedDoor>("closedDoor").Field<&Barrier::openedColor>("openedColor");
  schema.Field<&Barrier::_opened>("_opened");
}

bool Barrier::SetOpened(bool opened) {
  // Nothing is touched when the state is unchanged, and the result lets a door skip its animation.
  if (opened == _opened) return false;
  _opened = opened;
  collision->SetActive(!opened);
  Get<BoxCollider>()->SetEnabled(!opened);
  mapElement->color = opened ? openedColor : closedDoor;
  // Closing again does not bring these marks back.
  if (opened) Common::DisableAllChildsInParent(mapElement->object());
  return true;
}

}  // namespace vt
