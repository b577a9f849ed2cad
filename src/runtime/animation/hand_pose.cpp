/*
 * Moves a figure's hands onto targets by bending two-bone arms. On each late frame Move picks a
 * target for either side from the active grips and eases that arm's weight, and Reach then solves
 * the arm and blends it over the pose it finds. The grips are shared by both arms, while each arm
 * remembers its own target and weight.
 */
#include "runtime/animation/hand_pose.h"

#include <algorithm>

#include "runtime/scene/scene.h"

namespace vt {
namespace {

// A full change of weight takes 1/9 of a second.
constexpr float kWeightPerSecond = 9;
/// Where an elbow points, in the figure's own space: down, out and a little back.
constexpr Vec3 kLeftElbow{-0.6f, -1, -0.3f};
constexpr Vec3 kRightElbow{0.6f, -1, -0.3f};

/// The rotation of a limb that runs along `direction` and bends about `hinge`.
Quat LimbRotation(Vec3 direction, Vec3 hinge) {
  // Local x becomes the hinge and local -y the limb, which hangs down when unturned. Both vectors
  // must be of unit length and at right angles.
  return glm::quat_cast(glm::mat3(hinge, -direction, glm::cross(direction, hinge)));
}

/// A target that is too far gets a straight arm pointing at it.
void Reach(Object& hand, const Object& target, Vec3 elbowSide, float weight) {
  Object& forearm = *hand.parent();
  Object& upperArm = *forearm.parent();
  const Vec3 shoulder = upperArm.position();
  const float upper = Distance(shoulder, forearm.position());
  const float lower = Distance(forearm.position(), hand.position());
  const Vec3 way = Normalized(target.position() - shoulder);
  const Vec3 hinge = Normalized(glm::cross(way, elbowSide));
  // A target straight along `elbowSide` gives no plane to bend in, and `elbow / upper` below needs
  // a length.
  if (hinge == Vec3(0) || upper * lower == 0) return;

  const float distance = std::min(Distance(shoulder, target.position()), upper + lower);
  // How far along `way` the elbow lies, by the law of cosines. Lengths 3 and 4 at distance 5 give
  // 18 / 10 = 1.8, and the elbow stands off by the root of 9 - 3.24, which is 2.4. The clamp keeps
  // that root real when the target is too near for the arm to fold to.
  const float along =
      glm::clamp((upper * upper - lower * lower + distance * distance) / (2 * distance), -upper, upper);
  const Vec3 elbow = way * along + glm::cross(hinge, way) * std::sqrt(upper * upper - along * along);

  const Quat upperRotation = LimbRotation(elbow / upper, hinge);
  const Quat lowerRotation = LimbRotation(Normalized(way * distance - elbow), hinge);
  upperArm.SetRotation(Slerp(upperArm.rotation(), upperRotation, weight));
  // The forearm is blended relative to the solved upper arm, not to the partly turned one.
  forearm.SetLocalRotation(
      Slerp(forearm.localRotation(), glm::conjugate(upperRotation) * lowerRotation, weight));
  // Comes last, since it starts from the forearm's rotation, which the calls above have changed.
  hand.SetRotation(Slerp(forearm.rotation(), target.rotation(), weight));
}

}  // namespace

void HandPose::Grip::Describe(Schema<Grip>& schema) {
  schema.Field<&Grip::left>("left").Field<&Grip::right>("right").Field<&Grip::active>("active");
}

void HandPose::Describe(Schema<HandPose>& schema) {
  schema.Field<&HandPose::leftHand>("leftHand").Field<&HandPose::rightHand>("rightHand");
  schema.Field<&HandPose::grips>("Grip");
  schema.Field<&HandPose::weight>("weight").Field<&HandPose::leftWeight>("leftWeight");
  schema.Method<&HandPose::Hold>("Hold").Method<&HandPose::SetGripActive>("SetGripActive");
}

void HandPose::Hold(int index) {
  // The grips are cleared before the index is checked, so a bad one throws with all of them off.
  for (Grip& grip : grips) grip.active = false;
  if (index != -1) SetGripActive(index, true);
}

void HandPose::SetGripActive(int index, bool active) {
  if (index < 0 || index >= std::ssize(grips)) Fail("\"{}\" has no grip {}", object().name, index);
  grips[index].active = active;
}

void HandPose::OnLateFrame() {
  Move(_left, *leftHand, &Grip::left, weight * leftWeight, kLeftElbow);
  Move(_right, *rightHand, &Grip::right, weight, kRightElbow);
}

void HandPose::Move(Arm& arm, Object& hand, Ref<Object> Grip::*side, float wantedWeight, Vec3 elbowSide) {
  // The first active grip with a target for this side wins, so the two hands may follow different
  // grips.
  const auto held = std::ranges::find_if(grips, [&](const Grip& grip) { return grip.active && grip.*side; });
  if (held != grips.end())
    arm.target = (*held).*side;
  else
    wantedWeight = 0;

  // Only the weight is eased. With no grip it falls while the old target stays, so the arm returns
  // gradually; a change of target applies at once.
  arm.weight = MoveTowards(arm.weight, wantedWeight, kWeightPerSecond * Time::RealDelta());
  if (arm.target && arm.weight > 0) Reach(hand, *arm.target, object().rotation() * elbowSide, arm.weight);
}

}  // namespace vt
