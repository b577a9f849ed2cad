/*
 * Reports a box to NavSpace when it starts to run, moves or changes size, and withdraws it when it
 * stops. NavSpace reads the box through InWorld when it next catches up.
 */
#include "runtime/navigation/nav_obstacle.h"

#include "runtime/navigation/nav_space.h"
#include "runtime/scene/scene.h"

namespace vt {

void NavObstacle::Describe(Schema<NavObstacle>& schema) {
  schema.Property<&NavObstacle::center, &NavObstacle::SetCenter>("center");
  schema.Property<&NavObstacle::size, &NavObstacle::SetSize>("size");
}

void NavObstacle::SetCenter(Vec3 center) {
  _center = center;
  OnMoved();
}

void NavObstacle::SetSize(Vec3 size) {
  _size = size;
  OnMoved();
}

Volume NavObstacle::InWorld() const {
  return Volume::Box(object().ToWorld(_center), _size * object().scale(), object().rotation());
}

void NavObstacle::OnDisable() { NavSpace::Get().Remove(*this); }

// While it is not running, a change only stays in the fields.
void NavObstacle::OnMoved() {
  if (running()) NavSpace::Get().NoteChange(*this);
}

}  // namespace vt
