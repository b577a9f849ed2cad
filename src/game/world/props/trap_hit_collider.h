#pragma once

#include "runtime/scene/component.h"

namespace vt {

/// A volume that hurts the hero or an enemy once for each entry.
class TrapHitCollider : public Component {
public:
  static void Describe(Schema<TrapHitCollider>& schema);

  void OnTriggerEnter(Collider& other) override;

  float playerDamage = 20;
  float enemyDamage = 7;
};

}  // namespace vt
