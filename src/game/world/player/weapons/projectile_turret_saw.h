#pragma once

#include "runtime/scene/component.h"

namespace vt {

/// A saw turret's blade: it cuts through every enemy in its way, and shatters on a wall.
class ProjectileTurretSaw : public Component {
public:
  static void Describe(Schema<ProjectileTurretSaw>& schema);

  void Initialize(Ref<Object> shooter, float damage, bool critical);
  void DestroyThisProjectile();

  void OnTriggerEnter(Collider& other) override;

  bool work = true;
  Ref<Object> owner;
  float power = 0;
  bool isCrit = false;
  float speed = 10;
  Ref<Object> fxAfterDestroy;  ///< Its children after the first are fragments, each with a `Body`.

private:
  void OnPhysicsStep() override;
};

}  // namespace vt
