/*
 * Dims the beams by colour alone, and switches their objects on or off only when the barrier's
 * state is set.
 */
#include "game/world/interact/laser_door.h"

#include "runtime/render/mesh_view.h"
#include "runtime/scene/schema.h"

namespace vt {

void LaserDoor::Describe(Schema<LaserDoor>& schema) {
  schema.Base<Barrier>().Field<&LaserDoor::laserParent>("laserParent");
  schema.Method<&LaserDoor::OpenDoor>("OpenDoor").Method<&LaserDoor::CloseDoor>("CloseDoor");
}

void LaserDoor::SetLaserIntense(float value) {
  _laserIntense = value;
  for (const Ref<MeshView> beam : laserParent->AllInChildren<MeshView>()) beam->color = {1, 0, 0, value};
}

void LaserDoor::SwitchBeams(bool on) {
  // When SetOpened returns false the beams are left as they are.
  if (!SetOpened(!on)) return;
  for (Object& beam : laserParent->children()) beam.SetActive(on);
}

}  // namespace vt
