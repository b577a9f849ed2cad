/*
 * Holds the settings of a steady mover and the flag that lets it move.
 */
#pragma once

#include "runtime/scene/component.h"

namespace vt {

/// Glides along its forward axis.
class ObjectMover : public Component {
public:
  static void Describe(Schema<ObjectMover>& schema);

  void StartMove() { _work = true; }

  bool autoStart = true;
  // A negative value moves it backwards.
  float speed = 0;

private:
  void OnStart() override;
  void OnPhysicsStep() override;

  bool _work = false;
};

}  // namespace vt
