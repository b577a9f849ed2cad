/*
 * Ties colliders to the collision space and turns their local measures into world volumes.
 * Switching on adds a collider and switching off removes it, while a move or a new measure only
 * marks it as changed. The space asks for the world volume later, when it catches up, so several
 * changes in between cost one update.
 */
#include "runtime/physics/collider.h"

#include "runtime/physics/collision_space.h"
#include "runtime/scene/scene.h"

namespace vt {

void Collider::Describe(Schema<Collider>& schema) {
  schema.Property<&Collider::center, &Collider::SetCenter>("center");
  schema.Property<&Collider::trigger, &Collider::SetTrigger>("trigger");
}

bool Collider::HasTag(std::string_view tag) const { return object().tag == tag; }

// Only this collider stores the pair; the other one's list stays as it was.
void Collider::Ignore(Collider& other) { _ignored.push_back(other); }

void Collider::OnEnable() { CollisionSpace::Get().Add(*this); }

// A fresh copy may be put in its place after it was made; that move is not part of its flight.
void Collider::OnStart() { _presence.lastCenter = object().ToWorld(_center); }

void Collider::OnDisable() { CollisionSpace::Get().Remove(*this); }

void Collider::OnMoved() { CollisionSpace::Get().NoteChange(*this); }

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
  schema.Base<Collider>().Property<&BoxCollider::size, &BoxCollider::SetSize>("size");
}

Volume BoxCollider::InWorld() const {
  return Volume::Box(object().ToWorld(center()), _size * object().scale(), object().rotation());
}

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
  schema.Base<Collider>().Property<&SphereCollider::radius, &SphereCollider::SetRadius>("radius");
}

Volume SphereCollider::InWorld() const {
  const Vec3 scale = object().scale();
  // A sphere cannot stretch, so radius 0.5 at scale (1, 3, 2) becomes 1.5.
  return Volume::Sphere(object().ToWorld(center()), _radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
  schema.Base<Collider>();
  schema.Property<&CapsuleCollider::radius, &CapsuleCollider::SetRadius>("radius");
  schema.Property<&CapsuleCollider::height, &CapsuleCollider::SetHeight>("height");
}

Volume CapsuleCollider::InWorld() const {
  const Vec3 scale = object().scale();
  // Only x and z widen it and only y lengthens it: radius 0.5 and height 2 at scale (2, 3, 1)
  // become 1 and 6.
  return Volume::Capsule(object().ToWorld(center()), _radius * std::max(scale.x, scale.z), _height * scale.y,
                         object().rotation());
}

}  // namespace vt
