/*
 * Adds leaves and clips to a barrier. Both methods go on only when SetOpened reports a change, so
 * a repeated call replays nothing.
 */
#include "game/world/interact/door.h"

#include "runtime/animation/clip_player.h"
#include "runtime/scene/schema.h"

namespace vt {

void Door::Describe(Schema<Door>& schema) {
  schema.Base<Barrier>().Field<&Door::doors>("doors").Field<&Door::iconIndex>("iconIndex");
  schema.Method<&Door::OpenDoor>("OpenDoor").Method<&Door::CloseDoor>("CloseDoor");
}

void Door::OpenDoor(bool playAnimation) {
  if (!SetOpened(true)) return;
  // Without the animation the leaves are hidden at once; CloseDoor shows them again.
  for (const Ref<Object> leaf : doors) leaf->SetActive(playAnimation);
  if (playAnimation) Get<ClipPlayer>()->Play("OpenDoor");
}

void Door::CloseDoor() {
  if (!SetOpened(false)) return;
  for (const Ref<Object> leaf : doors) leaf->Show();
  Get<ClipPlayer>()->Play("CloseDoor");
}

}  // namespace vt
