#pragma once

#include "runtime/core/math.h"
#include "runtime/scene/component.h"

namespace vt {

/// Lies still until it is pushed; then it flies, tumbles and bounces like a ball until it lies still again.
/// It needs no collider, and bounces off the solid ones on the layers that its object's layer meets.
class Body : public Component {
public:
  static void Describe(Schema<Body>& schema);

  void AddImpulse(Vec3 impulse);
  Vec3 velocity() const { return _velocity; }
  bool resting() const { return _resting; }

  float mass = 1;
  float radius = 0.1f;
  float bounce = 0.4f;    ///< The share of its speed into a surface that comes back.
  float friction = 0.3f;  ///< The share of its speed along a surface that a bounce takes.

private:
  void OnFrame() override;
  void BounceOff(Vec3 normal);
  void Tumble();

  Vec3 _velocity{0};
  bool _resting = true;
};

}  // namespace vt
