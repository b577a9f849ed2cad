#pragma once

#include <vector>

#include "runtime/core/math.h"
#include "runtime/scene/component.h"

namespace vt {

/// Bends a figure's arms, after its clips have posed them, so that its hands lie on what it holds.
///
/// A hand's parent is the forearm and that one's parent the upper arm. Unturned, both hang straight down.
class HandPose : public Component {
public:
  /// Where the hands go for one weapon or gesture. A hand without a target is left to the clips.
  struct Grip {
    static void Describe(Schema<Grip>& schema);

    Ref<Object> left;
    Ref<Object> right;
    bool active = false;
  };

  static void Describe(Schema<HandPose>& schema);

  /// Switches every grip off and then that one on; -1 leaves them all off. Throws for a bad index.
  void Hold(int index);
  void SetGripActive(int index, bool active);

  Ref<Object> leftHand;
  Ref<Object> rightHand;
  std::vector<Grip> grips;
  float weight = 1;      ///< From 0, the clips' pose, to 1, on the targets. Changes are eased.
  float leftWeight = 1;  ///< Lets a clip borrow the left hand alone.

private:
  struct Arm {
    Ref<Object> target;  ///< Remembered while the hand lets go.
    float weight = 0;
  };

  void OnLateFrame() override;
  void Move(Arm& arm, Object& hand, Ref<Object> Grip::*side, float wantedWeight, Vec3 elbowSide);

  Arm _left;
  Arm _right;
};

}  // namespace vt
