/*
 * Keeps an object's pose relative to its parent and derives its world pose from that. The world
 * setters convert into the parent's space and go through the local ones, which mark the subtree as
 * moved only when a value really changes.
 */
#include "runtime/scene/object.h"

namespace vt {

void Object::SetLocalPosition(Vec3 position) {
  if (position == _position) return;
  _position = position;
  MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
  if (rotation == _rotation) return;
  _rotation = rotation;
  MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
  if (scale == _scale) return;
  _scale = scale;
  MarkMoved();
}

Quat Object::rotation() const { return _parent ? _parent->rotation() * _rotation : _rotation; }

Vec3 Object::scale() const {
  const Mat4& world = worldMatrix();
  // Lengths carry no sign, so a root scaled by -2 along x reads back as 2.
  return {Length(world[0]), Length(world[1]), Length(world[2])};
}

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(parent() ? _parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
  // World rotation is parent times local, so the parent's inverse is put in front. The conjugate
  // is that inverse for unit quaternions only.
  SetLocalRotation(parent() ? glm::normalize(glm::conjugate(_parent->rotation()) * rotation) : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

// Everything under an object that is marked is marked too, so the walk can stop there.
void Object::MarkMoved() {
  if (_moved) return;
  _moved = true;
  for (const auto& child : _children) child->MarkMoved();
  for (const auto& component : _components) {
    if (component->_running) component->OnMoved();
  }
}

void Object::UpdateWorldMatrix() const {
  const glm::mat3 axes = glm::mat3_cast(_rotation);
  // The columns are the scaled axes and then the position, so a point is scaled, rotated and moved
  // in that order.
  const Mat4 local(Vec4(axes[0] * _scale.x, 0), Vec4(axes[1] * _scale.y, 0), Vec4(axes[2] * _scale.z, 0),
                   Vec4(_position, 1));
  _worldMatrix = _parent ? _parent->worldMatrix() * local : local;
  _moved = false;
}

}  // namespace vt
